/*
 * Holds the scores of four looping tunes. Each function creates a Song from a tempo and one chord
 * for each bar, has its players add their patterns over runs of bars, and returns the mix.
 * Melodies are written as fixed notes while the accompaniment follows the chords, so a changed
 * chord may need a changed melody. The number of chords sets the length of the loop, and no run of
 * bars may reach past it. Nothing is drawn at random; the parameter is there to fit Recipe.
 */
#include "content/sounds/song.h"

namespace fw::content::sounds {
namespace {

// The players down to the bells are each shared by two or more tunes, so a change to one is heard
// in all of those. Players of a single tune are defined inside it.
constexpr Player kKick{.instrument = Kick, .gain = 0.58f};
constexpr Player kSnare{.instrument = Snare, .gain = 0.55f, .reverb = 0.2f};
constexpr Player kClap{.instrument = Clap, .gain = 1.1f, .pan = -0.1f, .reverb = 0.3f};
constexpr Player kHat{.instrument = ClosedHat, .gain = 0.55f, .pan = 0.35f};
constexpr Player kOpenHat{.instrument = OpenHat, .gain = 0.25f, .pan = 0.35f};
constexpr Player kCymbal{.instrument = Cymbal, .gain = 0.22f, .pan = -0.3f, .reverb = 0.2f};
constexpr Player kRoundBass{.instrument = RoundBass, .gain = 0.38f, .octave = -2};
constexpr Player kGuitar{.instrument = Pluck, .gain = 0.2f, .pan = -0.45f, .reverb = 0.3f};
constexpr Player kStrings{.instrument = Strings, .gain = 0.09f, .pan = 0.4f, .reverb = 0.6f};
// An octave up, so a melody given to the bells sounds above the same one on another player.
constexpr Player kBells{.instrument = Bell, .gain = 0.13f, .pan = 0.5f, .reverb = 0.6f, .octave = 1};

/// A sunny stroll in C major: the theme, an answer on the flute, and the theme with everybody.
Channels MenuTune(Random&) {
    // Eight bars in two literals that the compiler joins. The bar line closing the first is
    // needed, or its last step would run into the first step of the second. The final bar ends
    // with three notes that lead back into the opening.
    constexpr std::string_view kTheme =
        "E5 . G5 . C6 - G5 E5 | A5 - - G5 E5 - C5 D5 | F5 . A5 . C6 - A5 F5 | G5 - - E5 D5 - . . |"
        "E5 . G5 . C6 - G5 E5 | A5 - - B5 C6 - B5 A5 | G5 . G5 F5 E5 - D5 - | C5 - - - . C5 D5 E5";
    constexpr std::string_view kAnswer =
        "F5 - - A5 - - C6 - | D6 - - B5 - - G5 - | E5 - - G5 - - B5 - | C6 - B5 A5 - - . E5 |"
        "F5 - - A5 - - D6 C6 | C6 - A5 - F5 - A5 - | G5 - - - B5 - A5 - | G5 - F5 - D5 - . .";
    constexpr Player kMarimba{.instrument = Marimba, .gain = 0.5f, .pan = 0.1f, .reverb = 0.35f};
    constexpr Player kFlute{.instrument = Flute, .gain = 0.36f, .pan = -0.1f, .reverb = 0.5f};
    constexpr Player kLowFlute{.instrument = Flute, .gain = 0.2f, .pan = -0.25f, .reverb = 0.5f, .octave = -1};
    constexpr Player kRipple{.instrument = Marimba, .gain = 0.16f, .pan = 0.45f, .reverb = 0.4f};
    // The sections follow one another without gaps and together fill the 24 bars that have chords.
    constexpr Bars kOpening{0, 8}, kMiddle{8, 8}, kReturn{16, 8}, kAll{0, 24};

    // A bar lasts 240 / 116 = 2.07 s and the loop just under 50 s. The swing delays offbeat
    // eighths by about 36 ms.
    Song song(116, "C Am F G C Am G C F G Em Am Dm F G G C Am F G C Am G C", 0.14f);
    song.Play(kMarimba, kOpening, kTheme);
    song.Play(kFlute, kMiddle, kAnswer);
    song.Play(kRipple, kMiddle, "1 5 8 5 3 5 8 5");
    song.Play(kMarimba, kReturn, kTheme);
    // The same theme an octave below the marimba, which thickens its return.
    song.Play(kLowFlute, kReturn, kTheme);
    // Bars may differ in their number of steps. Here three bars of rest are followed by eight
    // steps, of which the last three sound.
    song.Play(kBells, kReturn, ". . . . | . . . . | . . . . | . . . . . 5 8 5");
    // Runs from the middle to the end. A single step lasts the whole bar, so each chord is held
    // until the next.
    song.Play(kStrings, {kMiddle.first, 16}, "c");
    // Chords on the offbeat eighths only, the steps that the swing delays most.
    song.Play(kGuitar, kAll, ". c . c . c . c");
    song.Play(kRoundBass, kAll, "1 - . 1 5 - . 5 | 1 - . 1 5 - 8 5");
    song.Play(kKick, kAll, "x . . . x . . . | x . . o x . . .");
    // Beats two and four, with an extra soft clap closing every fourth bar.
    song.Play(kClap, kAll, ". x . x | . x . x | . x . x | . . x . . . x o");
    song.Play(kHat, kAll, "o x o x o x o x");
    song.Play(kCymbal, {kMiddle.first, 1}, "o");
    song.Play(kCymbal, {kReturn.first, 1}, "x");
    return song.Mix();
}

/// A chase in E minor: the riff, a chorus that climbs, a breather, and the riff again.
Channels RaceTune(Random&) {
    constexpr std::string_view kRiff =
        "E5 . E5 G5 . E5 B5 - | C6 - B5 G5 - E5 G5 - | D5 . D5 G5 . D5 B5 - | A5 - - F#5 - D5 F#5 - |"
        "E5 . E5 G5 . E5 B5 - | C6 - B5 G5 - E5 G5 A5 | B5 - - D6 - - B5 G5 | A5 - - - - - . .";
    // The last bar spells out D#, the third of the B major chord below it, which pulls back
    // towards E minor.
    constexpr std::string_view kChorus =
        "E5 - - G5 - - C6 - | D6 - - A5 - - F#5 A5 | B5 - - - D6 - B5 A5 | G5 - - - E5 - . . |"
        "E5 - - G5 - - C6 - | D6 - - E6 - - D6 C6 | B5 - - - F#5 - A5 - | B5 - - - D#5 - F#5 -";
    constexpr std::string_view kBreatherTune =
        "B4 - - E5 - - G5 - | E5 - - - - - . . | B4 - - D5 - - G5 - | F#5 - - - - - . . |"
        "B4 - - E5 - - G5 - | A5 - - G5 - - E5 - | D5 - - G5 - - B5 - | A5 - - - F#5 - D5 -";
    // Eight bars, as long as each section it is played in. Plain bars have four steps, the fourth
    // has eight and the last sixteen, so the fills get busier towards the end of a section.
    constexpr std::string_view kBackbeat =
        ". x . x | . x . x | . x . x | . . x . . . x o | . x . x | . x . x | . x . x | . . . . x . . o x . o o x o x x";
    constexpr Player kLead{.instrument = Lead, .gain = 0.5f, .reverb = 0.35f, .octave = -1};
    constexpr Player kHighLead{.instrument = Lead, .gain = 0.17f, .pan = 0.3f, .reverb = 0.6f};
    constexpr Player kChimes{.instrument = Bell, .gain = 0.36f, .pan = 0.15f, .reverb = 0.6f};
    constexpr Player kArpeggio{.instrument = Pluck, .gain = 0.2f, .pan = -0.5f, .reverb = 0.4f};
    constexpr Player kBass{.instrument = GrowlBass, .gain = 0.33f, .octave = -2};
    constexpr Bars kOpening{0, 8}, kClimb{8, 8}, kBreather{16, 8}, kReturn{24, 8}, kAll{0, 32};

    // 32 bars of 1.6 s each, a loop of 51.2 s.
    Song song(150, "Em C G D Em C G D C D G Em C D B B Em C G D Em C G D Em C G D Em C G D");
    song.Play(kLead, kOpening, kRiff);
    song.Play(kLead, kClimb, kChorus);
    // Doubles the lead an octave higher and much more softly, as only kLead is shifted down.
    song.Play(kHighLead, kClimb, kChorus);
    song.Play(kChimes, kBreather, kBreatherTune);
    song.Play(kLead, kReturn, kRiff);
    song.Play(kHighLead, kReturn, kRiff);
    song.Play(kGuitar, kOpening, "c . . c . . c .");
    // Sixteen steps to a bar, 0.1 s each, from the chorus to the end.
    song.Play(kArpeggio, {kClimb.first, 24}, "1 5 8 5 3 5 8 5 1 5 8 5 3 8 5 3");
    // Covers the chorus and the breather, and stops before the riff returns.
    song.Play(kStrings, {kClimb.first, 16}, "c");
    song.Play(kBass, kAll, "1 1 8 1 1 8 1 8 | 1 1 8 1 1 8 5 8");
    // The rest in each group of four falls on the offbeat, where the open hat plays in the louder
    // sections.
    song.Play(kHat, kAll, "x o . o x o . o x o . o x o . o");
    // With one clap on beat three, this halves the feel of the beat during the breather.
    song.Play(kKick, kBreather, "x . . . . x . .");
    song.Play(kClap, kBreather, ". . x .");
    // A roll in the last bar of the breather: soft eighths, then soft sixteenths, then four loud
    // ones into the return.
    song.Play(kSnare, {kReturn.first - 1, 1}, "o . o . o . o . o o o o x x x x");
    // The breather is left out, which is what makes it one. Since patterns restart with each call,
    // the long fill closes every one of these sections.
    for (const Bars bars : {kOpening, kClimb, kReturn}) {
        song.Play(kKick, bars, "x x x x");
        song.Play(kSnare, bars, kBackbeat);
        song.Play(kOpenHat, bars, ". x . x . x . x");
        song.Play(kCymbal, {bars.first, 1}, "x");
    }
    return song.Mix();
}

/// A fanfare in G major to dance to.
Channels VictoryTune(Random&) {
    constexpr std::string_view kFanfare =
        "G4 . B4 D5 G5 - - D5 | E5 . E5 G5 - E5 C5 - | D5 . B4 D5 G5 - B5 - | A5 - - - F#5 - D5 - |"
        "G4 . B4 D5 G5 - - D5 | E5 . G5 C6 - B5 A5 G5 | A5 . A5 A5 - F#5 D5 F#5 | G5 - - - - - . .";
    constexpr Player kTrumpet{.instrument = Brass, .gain = 0.5f, .pan = 0.1f, .reverb = 0.4f};
    constexpr Player kHorns{.instrument = Brass, .gain = 0.14f, .pan = -0.4f, .reverb = 0.4f};
    constexpr Bars kSecondTime{8, 8}, kAll{0, 16};

    // 16 bars of 1.875 s, a loop of 30 s. The chords are the same eight bars twice, to match the
    // fanfare.
    Song song(128, "G C G D G C D G G C G D G C D G");
    song.Play(kTrumpet, kAll, kFanfare);
    // Joins the trumpet an octave higher when the fanfare repeats.
    song.Play(kBells, kSecondTime, kFanfare);
    song.Play(kHorns, kAll, "c . . c . . c .");
    song.Play(kStrings, kSecondTime, "c");
    song.Play(kRoundBass, kAll, "1 8 1 8 1 8 5 8");
    song.Play(kKick, kAll, "x x x x");
    song.Play(kClap, kAll, ". x . x");
    // Rests for three bars, then fills the last six sixteenths of the fourth.
    song.Play(kSnare, kAll, ". | . | . | . . . . . . . . . . o o x . x x");
    song.Play(kOpenHat, kAll, ". x . x . x . x");
    // One crash at the start of every four bars.
    song.Play(kCymbal, kAll, "x | . | . | .");
    return song.Mix();
}

/// A trombone feels sorry for itself in A minor.
Channels LosingTune(Random&) {
    constexpr Player kTrombone{.instrument = MutedTrombone, .gain = 0.5f, .reverb = 0.4f};
    constexpr Bars kAll{0, 8};

    // Bars of 2.86 s with a strong swing, which puts offbeat eighths about 89 ms late.
    Song song(84, "Am Am Dm E Am F E Am", 0.25f);
    song.Play(kTrombone, kAll,
              "E4 - D#4 - D4 - C#4 - | C4 - - - - - . . | F4 - E4 D4 - - A3 - | B3 - - - G#3 - . . |"
              "A3 - C4 - E4 - - D4 | C4 - - - A3 - . . | B3 - C4 B3 - - G#3 - | A3 - - - - . . .");
    // Waits one bar, leaving the falling line of the trombone to open the tune over bass and hat.
    song.Play(kGuitar, {1, 7}, ". c . c");
    song.Play(kRoundBass, kAll, "1 . 5 .");
    song.Play(kHat, kAll, "o . x o o . x o");
    return song.Mix();
}

}  // namespace

// Every tune loops, which works because Mix folds the ringing of the last bar into the first.
std::vector<Recipe> TuneRecipes() {
    return {
        {kMenuTune, MenuTune, -19, Playing::InALoop},
        {kRaceTune, RaceTune, -16, Playing::InALoop},  // the race turns it far down
        {kVictoryTune, VictoryTune, -19, Playing::InALoop},
        {kLosingTune, LosingTune, -21, Playing::InALoop},
    };
}

}  // namespace fw::content::sounds
