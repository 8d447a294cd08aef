#pragma once

#include <string_view>

#include "content/sounds/signal.h"

namespace fw::content::sounds {

/// Plays one note, which may ring on beyond the time for which it is held.
using Instrument = Signal (*)(float pitch, float heldSeconds);

/// The pitch of a note such as "A4", "F#5" or "Bb3". Throws for any other text.
float PitchOf(std::string_view note);
float Transposed(float pitch, int semitones);
/// Plays notes divided by blanks at even steps, and holds the last for `lastSeconds`. "." is a rest.
Signal Phrase(Instrument instrument, std::string_view notes, float stepSeconds, float lastSeconds);

Signal Bell(float pitch, float heldSeconds);
Signal Marimba(float pitch, float heldSeconds);
Signal Flute(float pitch, float heldSeconds);
Signal Brass(float pitch, float heldSeconds);
Signal MutedTrombone(float pitch, float heldSeconds);
Signal Lead(float pitch, float heldSeconds);
Signal Pluck(float pitch, float heldSeconds);
Signal Strings(float pitch, float heldSeconds);
Signal RoundBass(float pitch, float heldSeconds);
Signal GrowlBass(float pitch, float heldSeconds);

// Drums take no notice of pitch or length.
Signal Kick(float = 0, float = 0);
Signal Snare(float = 0, float = 0);
Signal Clap(float = 0, float = 0);
Signal ClosedHat(float = 0, float = 0);
Signal OpenHat(float = 0, float = 0);
Signal Cymbal(float = 0, float = 0);

/// A struck piece of wood or plastic.
Signal Knock(float pitch, float seconds);
/// Something heavy and soft meeting the ground.
Signal Thud(Random& random, float pitch, float seconds);
/// A rising drop, as of a bubble bursting.
Signal Blip(float pitch, float seconds);
/// Air rushing through a band that follows the curve.
Signal Whoosh(Random& random, const Curve& centre, float seconds);
/// Short bursts of noise between two pitches, thinning out towards the end: gravel, splinters, sparks.
Signal Crackle(Random& random, int count, float seconds, float lowest, float highest);
/// Tiny high bells, thinning out towards the end.
Signal Sparkle(Random& random, int count, float seconds);

}  // namespace fw::content::sounds
