#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/sounds/instruments.h"
#include "content/sounds/recipes.h"

namespace fw::content::sounds {

/// One member of the band.
struct Player {
    Instrument instrument;
    float gain = 1;
    float pan = 0;     // -1 is left, 1 right
    float reverb = 0;  // share sent to the room
    int octave = 0;    // shifts all that the player plays
};

/// A run of bars in a song.
struct Bars {
    int first;
    int count;
};

/// A tune in four-four time that loops.
class Song {
public:
    /// `chords` has one chord for each bar, such as "C Am F# Bbm". `swing` delays every second eighth by that share.
    Song(float beatsPerMinute, std::string_view chords, float swing = 0);

    /// Repeats the pattern until the bars are filled. "|" divides its bars, and the steps within a bar share it evenly:
    ///   E5       that note           1 3 5 8   that step of the bar's chord, from a root around C4
    ///   c        the whole chord     x o       a drum stroke, and a soft one
    ///   -        holds the last      .         a rest
    /// Throws for any other step.
    void Play(const Player& player, Bars bars, std::string_view pattern);

    /// What rings on past the last bar is heard in the first.
    Channels Mix();

private:
    struct Chord {
        float root;
        bool isMinor;
    };

    std::vector<float> PitchesOf(const std::string& step, int bar) const;
    float TimeOf(int bar, size_t step, size_t stepCount) const;
    void Place(const Player& player, const Signal& note, float strength, float at);

    float barSeconds;
    float swing;
    std::vector<Chord> chords;
    Signal left, right, room;
};

}  // namespace fw::content::sounds
