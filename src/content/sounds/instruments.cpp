/*
 * Synthesises notes, drums and effects as signals, by mixing oscillators and noise and then
 * filtering and shaping them. PitchOf turns the name of a note into hertz, and Phrase calls an
 * instrument for each note and lays the results along a time line. Struck, Doubled and DrumNoise
 * are the building blocks that several instruments share. The drums use a fixed seed, while
 * effects that take a Random draw from the caller's, so the number and order of draws there are
 * part of the sound.
 */
#include "content/sounds/instruments.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace fw::content::sounds {
namespace {

struct Partial {
    float ratio;  // to the pitch
    float gain;
    float life;  // share of the whole length
};

Signal Struck(float pitch, float seconds, std::initializer_list<Partial> partials) {
    // Partials from here up are left out, since a tone above half the sample rate would fold back
    // as a false lower one. For a marimba at C7, 2093 Hz, the partial at 4 times the pitch stays
    // and the one at 9.2 times, 19256 Hz, goes.
    constexpr float kHighestPartial = 14000;
    Signal sound;
    for (const auto& [ratio, gain, life] : partials)
        if (pitch * ratio < kHighestPartial) sound.Add(Tone(Wave::Sine, pitch * ratio, seconds * life).Decay(), gain);
    return sound;
}

/// Two oscillators a little apart, which beat against each other.
Signal Doubled(Wave wave, const Curve& pitch, float seconds, float detune) {
    // At 440 Hz a detune of 0.003 gives 441.3 and 438.7 Hz, which beat 2.6 times a second. The
    // gains differ so that the two never cancel out entirely.
    return Signal()
        .Add(Tone(wave, pitch.Times(1 + detune), seconds), 0.6f)
        .Add(Tone(wave, pitch.Times(1 - detune), seconds), 0.4f);
}

/// Drums sound the same at every stroke.
Signal DrumNoise(float seconds) {
    // A new generator for each call, so that a drum neither depends on nor disturbs the caller's
    // random numbers.
    Random random(7);
    return Noise(random, seconds);
}

/// A time within `seconds`, more likely near the start.
float EarlyTime(Random& random, float seconds) {
    // The power pushes draws down: 0.5 becomes 0.29, so half of the times fall within the first 29
    // percent.
    return std::pow(random.Real(), 1.8f) * seconds;
}

}  // namespace

float PitchOf(std::string_view note) {
    // The position of a letter is its distance from C in semitones: E is at 4, F at 5 and A at 9.
    // The blanks stand for the black keys.
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr float kConcertA = 440;
    constexpr int kSemitoneOfConcertA = 4 * 12 + 9;

    // Text shorter than two characters gets an accidental that fails the check. This also keeps an
    // empty note from being indexed, as the check stops before it reads note[0].
    const std::string_view accidental = note.size() > 1 ? note.substr(1, note.size() - 2) : "?";
    const bool isWellFormed = (accidental.empty() || accidental == "#" || accidental == "b") && note[0] >= 'A' &&
                              note[0] <= 'G' && note.back() >= '0' && note.back() <= '8';
    if (!isWellFormed) throw std::invalid_argument(fmt::format("'{}' is not a note", note));

    const int shift = accidental.empty() ? 0 : (accidental == "#" ? 1 : -1);
    // For "F#5" this is 60 + 5 + 1 - 57 = 9 semitones above A4, or 740 Hz. An accidental may cross
    // the octave: "Cb4" comes out as B3.
    return Transposed(kConcertA,
                      (note.back() - '0') * 12 + int(kSemitones.find(note[0])) + shift - kSemitoneOfConcertA);
}

float Transposed(float pitch, int semitones) {
    return pitch * std::exp2(float(semitones) / 12);
}

Signal Phrase(Instrument instrument, std::string_view notes, float stepSeconds, float lastSeconds) {
    constexpr float kHeldShare = 0.8f;
    const auto steps = Split(notes, ' ');
    Signal phrase;
    for (size_t step = 0; step < steps.size(); ++step) {
        // A rest adds nothing but still uses up its step, since start times come from the index.
        if (steps[step] == ".") continue;
        // "E6 C6" with steps of 0.13 holds E6 for 0.104 seconds from 0, and C6 for `lastSeconds`
        // from 0.13. If the phrase ends in a rest, `lastSeconds` goes unused.
        const float held = step + 1 == steps.size() ? lastSeconds : stepSeconds * kHeldShare;
        phrase.Add(instrument(PitchOf(steps[step]), held), 1, float(step) * stepSeconds);
    }
    return phrase;
}

Signal Bell(float pitch, float heldSeconds) {
    // The upper partials are not whole multiples of the pitch, which makes it sound like metal,
    // and they die away sooner.
    return Struck(pitch, heldSeconds + 0.5f, {{1, 1, 1}, {2, 0.25f, 0.6f}, {3.01f, 0.15f, 0.35f}, {5.4f, 0.1f, 0.12f}});
}

Signal Marimba(float pitch, float heldSeconds) {
    // Holding counts by half, and even a note held for 0 seconds rings for 0.45.
    return Struck(pitch, heldSeconds / 2 + 0.45f, {{1, 1, 1}, {2, 0.12f, 0.5f}, {4, 0.3f, 0.2f}, {9.2f, 0.08f, 0.05f}});
}

Signal Flute(float pitch, float heldSeconds) {
    const float seconds = heldSeconds + 0.06f;
    // The pitch slides up from slightly flat. The octave above is taken from the same curve, so
    // both waver together.
    const Curve sung = Curve::Glide(pitch * 0.985f, pitch, 0.02f).Wobbled(5.5f, 0.007f, 0.4f);
    return Tone(Wave::Triangle, sung, seconds)
        .Add(Tone(Wave::Sine, sung.Times(2), seconds), 0.15f)
        .Add(DrumNoise(seconds).BandPass(pitch * 2, 4), 0.12f)
        .LowPass(5000)
        .Fade(0.025f, 0.08f);
}

Signal Brass(float pitch, float heldSeconds) {
    const Curve blown = Curve::Glide(pitch * 0.97f, pitch, 0.015f).Wobbled(5.5f, 0.006f, 0.5f);
    return Doubled(Wave::Saw, blown, heldSeconds + 0.05f, 0.003f)
        .LowPass({{0, pitch}, {0.04f, pitch * 7}, {0.25f, pitch * 4}}, 1)
        .Fade(0.012f, 0.06f);
}

Signal MutedTrombone(float pitch, float heldSeconds) {
    const float seconds = heldSeconds + 0.05f;
    // The last point is at the end of the note. Notes must be held for more than 0.13 seconds to
    // keep the filter's points below in order of time.
    const Curve sagging = Curve{{0, pitch * 0.96f}, {0.07f, pitch}, {seconds, pitch * 0.99f}}.Wobbled(5, 0.018f, 1.2f);
    return Tone(Wave::Saw, sagging, seconds).LowPass({{0, 350}, {0.18f, 1500}, {seconds, 450}}, 3).Fade(0.03f, 0.1f);
}

Signal Lead(float pitch, float heldSeconds) {
    const float seconds = heldSeconds + 0.03f;
    const Curve played = Curve(pitch).Wobbled(6, 0.008f, 0.35f);
    return Doubled(Wave::Saw, played, seconds, 0.004f)
        .Add(Tone(Wave::Square, played, seconds), 0.4f)
        .LowPass(Curve::Glide(6000, 2600, 0.12f))
        .Shape(Curve::Glide(1, 0.7f, 0.1f))
        .Fade(0.004f, 0.04f);
}

Signal Pluck(float pitch, float heldSeconds) {
    return Doubled(Wave::Saw, pitch, heldSeconds + 0.15f, 0.002f)
        .LowPass(Curve::Glide(4500, pitch * 1.5f, 0.06f), 1.2f)
        .Decay(3);
}

Signal Strings(float pitch, float heldSeconds) {
    return Doubled(Wave::Saw, pitch, heldSeconds + 0.25f, 0.005f).LowPass(1500).Fade(0.15f, 0.35f);
}

Signal RoundBass(float pitch, float heldSeconds) {
    const float seconds = heldSeconds + 0.03f;
    return Tone(Wave::Saw, pitch, seconds)
        .LowPass(Curve::Glide(1300, 380, 0.08f), 1.1f)
        .Add(Tone(Wave::Sine, pitch, seconds), -0.5f)  // inverted, to be in phase with the saw's fundamental
        .Shape(Curve::Glide(1, 0.6f, 0.15f))
        .Fade(0.004f, 0.04f);
}

Signal GrowlBass(float pitch, float heldSeconds) {
    return Tone(Wave::Saw, pitch, heldSeconds)
        .LowPass(Curve::Glide(2200, 420, 0.06f), 1.8f)
        .Drive(1.6f)
        .Fade(0.003f, 0.025f);
}

Signal Kick(float, float) {
    return Tone(Wave::Sine, Curve::Glide(190, 50, 0.025f), 0.26f)
        .Decay(3.5f)
        .Add(DrumNoise(0.012f).BandPass(2500, 1).Decay(), 0.5f)
        .Drive(1.5f);
}

Signal Snare(float, float) {
    return DrumNoise(0.2f).HighPass(1200).LowPass(8000).Decay(4.5f).Add(
        Tone(Wave::Triangle, Curve::Glide(280, 185, 0.015f), 0.11f).Decay(4), 0.8f);
}

Signal Clap(float, float) {
    const Signal slap = DrumNoise(0.012f).Decay(2);
    // Three bursts, at 0, 11 and 23 milliseconds, pass for several hands that do not quite meet.
    return Signal().Add(slap).Add(slap, 0.8f, 0.011f).Add(DrumNoise(0.16f).Decay(), 1, 0.023f).BandPass(1400, 1.1f);
}

Signal ClosedHat(float, float) {
    return DrumNoise(0.055f).BandPass(9000, 1.5f).HighPass(6000).Decay();
}

Signal OpenHat(float, float) {
    return DrumNoise(0.22f).BandPass(8500, 1.5f).HighPass(6000).Decay(3);
}

Signal Cymbal(float, float) {
    constexpr float kSeconds = 1.6f;
    Signal metal = DrumNoise(kSeconds);
    // These pitches have no simple ratio to one another, which gives a clang and not a chord. The
    // high-pass then takes out the fundamentals and leaves their overtones.
    for (const float pitch : {417.0f, 563.0f, 811.0f, 1129.0f}) metal.Add(Tone(Wave::Square, pitch, kSeconds), 0.2f);
    return metal.HighPass(4200).LowPass(Curve::Glide(13000, 6000, 0.6f)).Decay(4);
}

Signal Knock(float pitch, float seconds) {
    return Struck(pitch, seconds, {{1, 1, 1}, {2.31f, 0.5f, 0.6f}, {3.93f, 0.3f, 0.35f}})
        .Add(DrumNoise(0.005f).BandPass(pitch * 3, 1).Decay(), 0.8f);
}

Signal Thud(Random& random, float pitch, float seconds) {
    return Tone(Wave::Sine, Curve::Glide(pitch * 2.4f, pitch, 0.025f), seconds)
        .Add(Noise(random, seconds).LowPass(Curve::Glide(2000, 250, 0.035f)), 2)
        .Decay()
        .Drive(1.8f);
}

Signal Blip(float pitch, float seconds) {
    return Tone(Wave::Sine, {{0, pitch}, {seconds, pitch * 2.6f}}, seconds).Decay(3);
}

Signal Whoosh(Random& random, const Curve& centre, float seconds) {
    return Noise(random, seconds)
        .BandPass(centre, 2.2f)
        .LowPass(centre.Times(3))
        .Fade(seconds * 0.35f, seconds * 0.65f);
}

Signal Crackle(Random& random, int count, float seconds, float lowest, float highest) {
    Signal crackle;
    for (int grain = 0; grain < count; ++grain) {
        // The draws are separate statements because C++ does not fix the order in which arguments
        // are evaluated. Reordering them changes the clips that use this.
        const float at = EarlyTime(random, seconds);
        // Later grains are softer: the factor is 0.6 halfway through and 0.2 at the end.
        const float gain = random.Real(0.3f, 1) * (1 - 0.8f * at / seconds);
        const float pitch = random.Real(lowest, highest);
        crackle.Add(Noise(random, 0.014f).BandPass(pitch, 2).Decay(), gain, at);
    }
    return crackle;
}

Signal Sparkle(Random& random, int count, float seconds) {
    // A pentatonic scale on C, in which notes picked at random go together.
    constexpr std::array kNotes = {"C7", "D7", "E7", "G7", "A7", "C8"};
    Signal sparkle;
    for (int glint = 0; glint < count; ++glint) {
        const float at = EarlyTime(random, seconds);
        sparkle.Add(Tone(Wave::Sine, PitchOf(random.Pick(kNotes)), 0.2f).Decay(), 1 - 0.8f * at / seconds, at);
    }
    return sparkle;
}

}  // namespace fw::content::sounds
