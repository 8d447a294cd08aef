// The jingles are in the key of the menu tune, C major.

#include "content/sounds/instruments.h"
#include "content/sounds/recipes.h"

namespace fw::content::sounds {
namespace {

Signal Click(Random&) {
    // The knock gives the hard edge, and the blip, rising from 520 to 1352 Hz, gives the click a
    // pitch.
    return Knock(1150, 0.04f).Add(Blip(520, 0.05f), 0.7f);
}

Signal MenuOpen(Random& random) {
    // The band rises for the full length of the sound, so it is still climbing as it fades.
    return Whoosh(random, {{0, 450}, {0.24f, 2600}}, 0.24f);
}

Signal Select(Random&) {
    return Phrase(Marimba, "G5 C6", 0.07f, 0.1f).Add(Knock(700, 0.05f), 0.5f);
}

/// Short, since counters play ten a second.
Signal Coin(Random&) {
    const auto ring = [](const char* note, float seconds) {
        const float pitch = PitchOf(note);
        // The overtone at 2.76 times the pitch is no harmonic, hence the metallic ring. It lasts
        // half as long as the tone.
        return Tone(Wave::Sine, pitch, seconds).Decay().Add(Tone(Wave::Sine, pitch * 2.76f, seconds / 2).Decay(), 0.4f);
    };
    // The second ring starts at 0.05 seconds, while the first still sounds until 0.09.
    return ring("G6", 0.09f).Add(ring("C7", 0.3f), 1, 0.05f);
}

/// A till: the drawer, the bell and the change.
Signal Purchase(Random& random) {
    // The drawer takes the first 0.1 seconds, the bells follow at 0.11 and 0.12, and the change
    // falls from 0.15 on. Both crackles draw from the same generator, the drawer first, so
    // changing its count also changes the coins.
    return Crackle(random, 14, 0.1f, 900, 3500)
        .Add(Knock(330, 0.08f), 0.7f)
        .Add(Bell(PitchOf("C7"), 0.5f), 0.6f, 0.11f)
        .Add(Bell(PitchOf("E7"), 0.5f), 0.45f, 0.12f)
        .Add(Crackle(random, 18, 0.35f, 5000, 8000), 0.6f, 0.15f)
        .Reverb(0.2f, 0.6f);
}

Signal Message(Random&) {
    return Phrase(Bell, "E6 C6", 0.13f, 0.2f).Reverb(0.2f, 0.6f);
}

Signal News(Random&) {
    // The rest puts D6 at 0.36 seconds and the last note at 0.45.
    return Phrase(Bell, "G5 C6 E6 . D6 G6", 0.09f, 0.4f).Reverb(0.3f, 0.9f);
}

Signal FriendOnline(Random&) {
    return Phrase(Marimba, "C5 G5 E6", 0.09f, 0.3f).Reverb(0.2f, 0.6f);
}

Signal Challenge(Random&) {
    // The second voice moves in step with the first, and the snare at 0.3 seconds meets the long
    // fourth note.
    return Phrase(Brass, "G4 G4 G4 D5", 0.1f, 0.4f)
        .Add(Phrase(Brass, "D4 D4 D4 G4", 0.1f, 0.4f), 0.6f)
        .Add(Snare(), 0.6f, 0.3f)
        .Reverb(0.3f, 0.8f);
}

/// A reel of portraits ticking by under a sonar's ping.
Signal SearchLoop(Random&) {
    constexpr float kStep = 0.1f;
    // Must equal the number of notes in the phrase below, as the ticks and the length of the loop
    // are worked out from it.
    constexpr int kSteps = 12;
    Signal search = Phrase(Marimba, "C5 E5 G5 E5 D5 G5 C5 E5 A5 E5 D5 G5", kStep, 0.08f);
    for (int step = 0; step < kSteps; ++step) search.Add(Knock(1900, 0.02f), 0.5f, float(step) * kStep);
    // The loop lasts 12 * 0.1 = 1.2 seconds, but the last marimba note starts at 1.1 and rings for
    // 0.49, so the signal has to be wrapped to the loop's length.
    return search.Add(Bell(PitchOf("G6"), 0.4f).Reverb(0.6f, 1), 0.5f).Wrap(kSteps * kStep);
}

Signal OpponentFound(Random& random) {
    // The thud and the cymbal are placed at 0.11 seconds, one step in, to land on the second note.
    return Phrase(Brass, "G4 C5", 0.11f, 0.35f)
        .Add(Phrase(Bell, "G5 E6", 0.11f, 0.35f), 0.5f)
        .Add(Thud(random, 70, 0.25f), 0.7f, 0.11f)
        .Add(Cymbal(), 0.25f, 0.11f)
        .Reverb(0.25f, 0.7f);
}

Signal Bubble(Random&) {
    return Blip(380, 0.09f).Add(Blip(620, 0.07f), 0.5f, 0.05f);
}

Signal RewardOpen(Random& random) {
    // The seventh note starts at 0.33 seconds, and the sparkle follows at 0.35 as if set off by
    // it.
    return Phrase(Bell, "C5 E5 G5 C6 E6 G6 C7", 0.055f, 0.6f)
        .Add(Whoosh(random, {{0, 600}, {0.5f, 5000}}, 0.6f), 1.5f)
        .Add(Sparkle(random, 14, 0.8f), 0.25f, 0.35f)
        .Reverb(0.4f, 1.2f);
}

Signal RewardReveal(Random& random) {
    // The last note is held for 0 seconds and is heard through the half second that Bell adds.
    return Blip(450, 0.07f)
        .Add(Phrase(Bell, "E6 A6", 0.05f, 0), 0.7f, 0.03f)
        .Add(Sparkle(random, 5, 0.25f), 0.2f, 0.1f);
}

Signal WheelClick(Random&) {
    return Knock(1500, 0.035f).Add(Knock(620, 0.05f), 0.6f);
}

/// The rumble of the bearing.
Signal WheelLoop(Random& random) {
    // The wobbles run at 4 and 8 a second, so 2 seconds hold a whole number of both and they are
    // in step when the loop starts over.
    return Noise(random, 2.25f)
        .BandPass(Curve(330).Wobbled(4, 0.2f), 3)
        .LowPass(1200)
        .Shape(Curve(1).Wobbled(8, 0.35f))
        .CrossFade(2);
}

Signal WheelPush(Random& random) {
    return Whoosh(random, {{0, 300}, {0.2f, 1700}, {0.6f, 700}}, 0.6f).Add(Knock(240, 0.12f), 0.15f);
}

Signal WheelWin(Random& random) {
    // Step 6, at 0.6 seconds, is the final chord. The low C4, the cymbal and the sparkle are all
    // timed to it, so a change to the steps must move them as well.
    return Phrase(Brass, "G4 C5 E5 G5 . E5 G5", 0.1f, 0.6f)
        .Add(Phrase(Brass, "E4 G4 C5 E5 . C5 E5", 0.1f, 0.6f), 0.6f)
        .Add(Brass(PitchOf("C4"), 0.6f), 0.6f, 0.6f)
        .Add(Cymbal(), 0.35f, 0.6f)
        .Add(Sparkle(random, 20, 1), 0.18f, 0.6f)
        .Reverb(0.3f, 1);
}

}  // namespace

// The number in each entry is the loudness in decibels that Bake aims for. Entries marked as loops
// keep their ends untouched there.
std::vector<Recipe> MenuRecipes() {
    return {
        {kClick, Click, -20},
        {kMenuOpen, MenuOpen, -25},
        {kSelect, Select, -16},
        {kCoin, Coin, -20},
        {kPurchase, Purchase, -16},
        {kMessage, Message, -17},
        {kNews, News, -16},
        {kFriendOnline, FriendOnline, -17},
        {kChallenge, Challenge, -15},
        {kSearchLoop, SearchLoop, -20, Playing::InALoop},
        {kOpponentFound, OpponentFound, -14},
        {kBubble, Bubble, -18},
        {kRewardOpen, RewardOpen, -15},
        {kRewardReveal, RewardReveal, -17},
        {kWheelClick, WheelClick, -23},
        {kWheelLoop, WheelLoop, -24, Playing::InALoop},
        {kWheelPush, WheelPush, -18},
        {kWheelWin, WheelWin, -13},
    };
}

}  // namespace fw::content::sounds
