#include "content/sounds/instruments.h"
#include "content/sounds/recipes.h"

namespace fw::content::sounds {
namespace {

/// The long beep falls on the opening of the gate, half a second in.
Signal StartSignal(Random&) {
    const auto beep = [](const char* note, float seconds) {
        return Tone(Wave::Square, PitchOf(note), seconds).LowPass(2800).Fade(0.004f, 0.03f);
    };
    const Signal ready = beep("B4", 0.12f);
    return Signal().Add(ready).Add(ready, 1, 0.25f).Add(beep("B5", 0.6f), 1, 0.5f).Reverb(0.25f, 0.8f);
}

Signal PanelTick(Random&) {
    return Knock(880, 0.07f).Add(Marimba(PitchOf("E6"), 0), 0.35f);
}

Signal Star(Random& random) {
    return Phrase(Bell, "G5 B5 D6 G6 B6", 0.045f, 0.2f).Add(Sparkle(random, 8, 0.4f), 0.25f, 0.15f).Reverb(0.3f, 0.8f);
}

/// The pop, the rush of air and the paper coming down.
Signal ConfettiGun(Random& random) {
    return Thud(random, 130, 0.14f)
        .Add(Noise(random, 0.05f).BandPass(1800, 0.8f).Decay(), 2)
        .Add(Noise(random, 0.45f).BandPass(Curve::Glide(5000, 2200, 0.2f), 1).Decay(), 0.7f)
        .Add(Crackle(random, 90, 1.1f, 3500, 8000), 0.35f, 0.08f)
        .Reverb(0.3f, 0.8f);
}

/// A stadium air horn: two short blasts and a long one.
Signal Horn(Random&) {
    const auto blast = [](float seconds) {
        Signal reeds;
        for (const float pitch : {392.0f, 395.0f, 494.0f})
            reeds.Add(Tone(Wave::Saw, Curve::Glide(pitch * 0.88f, pitch, 0.02f), seconds), 0.5f);
        return reeds.Drive(2).BandPass(1300, 0.7f).LowPass(4500).Fade(0.01f, 0.05f);
    };
    const Signal toot = blast(0.14f);
    return Signal().Add(toot).Add(toot, 1, 0.18f).Add(blast(0.7f), 1, 0.36f).Reverb(0.3f, 1);
}

/// In the key of the race tune, over which it plays.
Signal GateJingle(Random& random) {
    return Phrase(Lead, "B4 E5 G5 B5", 0.07f, 0.2f)
        .Add(Phrase(Bell, "B5 E6 G6 B6", 0.07f, 0.2f), 0.5f)
        .Add(Whoosh(random, {{0, 900}, {0.4f, 4000}}, 0.4f))
        .Reverb(0.3f, 0.8f);
}

/// A bicycle bell: each pull of the lever rattles the striker against the dome.
Signal BicycleBell(Random&) {
    const Signal strike = Tone(Wave::Sine, 2350, 0.9f)
                              .Add(Tone(Wave::Sine, 2362, 0.9f), 0.6f)
                              .Add(Tone(Wave::Sine, 5680, 0.9f).Decay(), 0.6f)
                              .Decay();
    Signal ring;
    for (const float at : {0.0f, 0.043f, 0.087f, 0.26f, 0.303f, 0.347f, 0.39f})
        ring.Add(strike, 1, at).Add(Knock(3100, 0.015f), 0.9f, at);
    return ring;
}

}  // namespace

std::vector<Recipe> RaceRecipes() {
    return {
        {kStartSignal, StartSignal, -14}, {kPanelTick, PanelTick, -18}, {kStar, Star, -14},
        {kConfettiGun, ConfettiGun, -15}, {kHorn, Horn, -14},           {kGateJingle, GateJingle, -16},
        {kChatBell, BicycleBell, -17},
    };
}

}  // namespace fw::content::sounds
