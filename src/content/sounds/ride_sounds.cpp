/*
 * Synthesises the sounds of riding as chains of Signal operations. Each function starts from
 * noise, a tone or one of the strikes of instruments.h, layers more on with Add and returns the
 * result, and RideRecipes ties the functions to names, loudnesses and ways of playing. Gains
 * inside a function only balance its layers, because Bake sets the final level. An operation in a
 * chain affects just the layers added before it, so the order of the calls is part of the sound.
 * Changing how often a function draws from its Random changes every later draw in it too.
 */
#include "content/sounds/instruments.h"
#include "content/sounds/recipes.h"

namespace fw::content::sounds {
namespace {

constexpr float kLoopSeconds = 3;
// The extra half second is what CrossFade blends into the start, or what KeepLast cuts off the
// front together with the settling of the filters.
constexpr float kLoopWithOverlapSeconds = 3.5f;

/// Tyres on dirt, the hum of their tread, and the ticking of the hub.
Signal RideLoop(Random& random) {
    // An even count keeps the two pitches alternating across the seam: tick 65 knocks at 2300 and
    // tick 0 at 2500. The half step puts them at 2.977 s and 0.023 s, one normal gap apart.
    constexpr int kTicks = 66;
    Signal ticks;
    for (int tick = 0; tick < kTicks; ++tick)
        ticks.Add(Knock(tick % 2 ? 2300 : 2500, 0.012f), random.Real(0.7f, 1),
                  (float(tick) + 0.5f) * kLoopSeconds / kTicks);

    // Multiplied by itself below, which pulls it towards silence (0.5 becomes 0.25), so the grit
    // comes in spurts.
    const Curve grit = Curve::Wander(random, kLoopWithOverlapSeconds, 90, 0, 1);
    // Only the noise needs the cross-fade. The hum makes 288 whole cycles in three seconds and the
    // wobble 12, so both meet themselves at the seam.
    return Noise(random, kLoopWithOverlapSeconds)
        .BandPass(240, 1.2f)
        .LowPass(900)
        .Shape(Curve(1).Wobbled(4, 0.2f))
        .Add(Noise(random, kLoopWithOverlapSeconds).BandPass(1500, 1).LowPass(3500).Shape(grit.Times(grit)), 0.3f)
        .CrossFade(kLoopSeconds)
        .Add(Tone(Wave::Saw, 96, kLoopWithOverlapSeconds).LowPass(420).KeepLast(kLoopSeconds), 0.035f)
        .Add(ticks.Wrap(kLoopSeconds), 0.12f);
}

Signal HoverLoop(Random& random) {
    // The two saws beat once a second. They make 330 and 333 cycles per loop and the 7 Hz wobbles
    // 21, so KeepLast can join them; a pitch without whole cycles would click.
    return Tone(Wave::Saw, 110, kLoopWithOverlapSeconds)
        .Add(Tone(Wave::Saw, 111, kLoopWithOverlapSeconds), 0.5f)
        .Add(Tone(Wave::Sine, Curve(440).Wobbled(7, 0.02f), kLoopWithOverlapSeconds), 0.25f)
        .LowPass(Curve(650).Wobbled(7, 0.3f), 2.5f)
        .KeepLast(kLoopSeconds)
        .Add(Noise(random, kLoopWithOverlapSeconds).BandPass(2200, 2).CrossFade(kLoopSeconds), 0.25f);
}

Signal WindLoop(Random& random) {
    constexpr float kSeconds = 6;
    // The chain ends in a reference to a temporary, but the lambda returns a Signal by value, so
    // the result is copied out in time.
    const auto gust = [&](float lowest, float highest, float resonance) {
        const Curve centre = Curve::Wander(random, kSeconds, 1.3f, lowest, highest);
        return Noise(random, kSeconds).BandPass(centre, resonance).LowPass(2500);
    };
    // The sixth second is blended into the first, which leaves a loop of five.
    return gust(300, 650, 1.2f).Add(gust(800, 1400, 9), 0.9f).CrossFade(kSeconds - 1);
}

/// The suspension springs back and the bike leaves the ground.
Signal Jump(Random& random) {
    // Decay comes before the other layers and so shortens the tone alone.
    return Tone(Wave::Triangle, Curve{{0, 190}, {0.2f, 520}}.Wobbled(32, 0.05f), 0.24f)
        .Decay(2.5f)
        .Add(Whoosh(random, {{0, 600}, {0.3f, 2200}}, 0.3f), 2.2f)
        .Add(Knock(260, 0.06f), 0.6f);
}

/// Two wheels, then the chain slapping the frame.
Signal Land(Random& random) {
    return Thud(random, 75, 0.2f)
        .Add(Thud(random, 95, 0.15f), 0.6f, 0.06f)
        .Add(Crackle(random, 16, 0.22f, 2000, 5000), 0.7f, 0.02f)
        .Add(Knock(1350, 0.05f), 0.12f, 0.09f);
}

Signal Skid(Random& random) {
    constexpr float kSeconds = 0.75f;
    const Curve squeal = Curve{{0, 1250}, {kSeconds, 880}}.Times(Curve::Wander(random, kSeconds, 70, 0.96f, 1.04f));
    // LowPass and Fade come last, so that they cover the squeal and the crackle as well.
    return Noise(random, kSeconds)
        .BandPass({{0, 1900}, {kSeconds, 700}}, 1.3f)
        .Shape(Curve::Wander(random, kSeconds, 80, 0.4f, 1))
        .Add(Tone(Wave::Triangle, squeal, kSeconds), 0.13f)
        .Add(Crackle(random, 70, kSeconds, 1200, 4000), 0.5f)
        .LowPass(6000)
        .Fade(0.02f, 0.45f);
}

/// The fork is pressed down and the bike surges.
Signal Pump(Random& random) {
    return Tone(Wave::Triangle, {{0, 240}, {0.09f, 130}, {0.3f, 260}}, 0.3f)
        .Fade(0.02f, 0.22f)
        .Add(Whoosh(random, {{0, 1100}, {0.1f, 450}, {0.36f, 1500}}, 0.36f), 5);
}

Signal Roar(Random& random, const Curve& cutoff, float seconds) {
    // Shaping before Drive lets the flicker change how hard the noise is squashed, and not just
    // its level.
    return Noise(random, seconds).LowPass(cutoff, 1.2f).Shape(Curve::Wander(random, seconds, 35, 0.5f, 1)).Drive(3);
}

Signal Flamethrower(Random& random) {
    // The thud is added after the fade, which would soften its first 0.05 s.
    return Roar(random, {{0, 250}, {0.12f, 1700}, {1.3f, 450}}, 1.3f)
        .Fade(0.05f, 0.8f)
        .Add(Thud(random, 55, 0.35f), 0.4f)
        .Add(Crackle(random, 35, 1.1f, 1500, 5000), 0.7f, 0.1f);
}

Signal Boost(Random& random) {
    const Curve rise = Curve::Glide(110, 880, 0.45f);
    // The filter follows at four times the pitch, so the saw keeps its colour as it climbs. Reverb
    // comes last and lengthens the clip by 0.7 s.
    return Roar(random, {{0, 500}, {0.25f, 3200}, {1, 1200}}, 1)
        .Add(Tone(Wave::Saw, rise, 1).LowPass(rise.Times(4), 3), 0.4f)
        .Fade(0.02f, 0.7f)
        .Add(Thud(random, 60, 0.3f), 0.7f)
        .Reverb(0.2f, 0.7f);
}

/// The plunge, the spray and the drops.
Signal Splash(Random& random) {
    Signal splash = Noise(random, 0.9f)
                        .BandPass(Curve::Glide(1100, 3600, 0.15f), 0.7f)
                        .Shape(Curve::Wander(random, 0.9f, 60, 0.4f, 1))
                        .Decay(4)
                        .Fade(0.015f, 0)
                        .Add(Blip(130, 0.16f), 0.35f);
    for (int drop = 0; drop < 28; ++drop) {
        // Later drops are quieter: 0.12 at the earliest, 0.026 at the latest.
        const float at = random.Real(0.05f, 0.8f);
        splash.Add(Blip(random.Real(450, 1500), 0.045f), 0.13f * (1 - at), at);
    }
    return splash;
}

/// One wave: it swells, breaks and drains away. It starts and ends in silence, so it may be looped as well.
Signal Surf(Random& random) {
    constexpr float kSeconds = 5;
    // Foam is silent until the wave breaks at 1.2 s, since a curve is level before its first
    // point.
    const Curve foam = Curve{{1.2f, 0}, {2, 1}, {kSeconds, 0}}.Times(Curve::Wander(random, kSeconds, 40, 0.6f, 1));
    return Noise(random, kSeconds)
        .LowPass({{0, 250}, {1.2f, 600}, {1.6f, 2200}, {kSeconds, 500}})
        .Shape({{0, 0}, {1.5f, 1}, {3, 0.35f}, {kSeconds, 0}})
        .Add(Noise(random, kSeconds).BandPass(4500, 0.8f).Shape(foam), 0.2f);
}

/// A crate: the crack, the splinters and the boards coming down.
Signal Break(Random& random) {
    Signal crash = Thud(random, 110, 0.15f).Add(Crackle(random, 45, 0.22f, 900, 4500), 1.6f);
    for (int board = 0; board < 9; ++board) {
        // The jitter is smaller than the spacing, so the boards stay in order. The last lands by
        // 0.53 s with a gain of at least 0.17; a twelfth could reach 0.71 s and a negative gain.
        const float at = 0.06f * float(board) + random.Real(0, 0.05f);
        crash.Add(Knock(random.Real(260, 720), 0.08f), 0.7f - at, at);
    }
    return crash.Reverb(0.15f, 0.4f);
}

Signal BodyImpact(Random& random) {
    // One draw tunes both layers: a thud at 100 Hz gets its slap at 800.
    const float pitch = random.Real(70, 115);
    return Thud(random, pitch, 0.22f)
        .Add(Noise(random, 0.07f).BandPass(pitch * 8, 1).Decay(), 2)
        .Add(Crackle(random, 8, 0.15f, 1000, 2500), 0.3f, 0.03f);
}

Signal BoneImpact(Random& random) {
    const float pitch = random.Real(750, 1150);
    return Knock(pitch, 0.05f)
        .Add(Knock(pitch * 1.4f, 0.04f), 0.8f, 0.022f)
        .Add(Crackle(random, 14, 0.09f, 1500, 4000), 1.5f)
        .Add(Thud(random, 120, 0.1f), 0.5f);
}

}  // namespace

// Recipes that name no way of playing are played once.
std::vector<Recipe> RideRecipes() {
    std::vector<Recipe> recipes = {
        {kRideLoop, RideLoop, -23, Playing::InALoop},
        {kHoverLoop, HoverLoop, -23, Playing::InALoop},
        {kWindLoop, WindLoop, -19, Playing::InALoop},
        {kJump, Jump, -17},
        {kLand, Land, -17},
        {kSkid, Skid, -17},
        {kPump, Pump, -18},
        {kFlamethrower, Flamethrower, -16},
        {kBoost, Boost, -14},
        {kSplash, Splash, -15},
        {kSurf, Surf, -21},
        {kBreak, Break, -15},
    };
    // Each name in the array gets a recipe of its own, so a longer array needs no change here.
    for (const Name name : kBodyImpacts) recipes.push_back({name, BodyImpact, -17});
    for (const Name name : kBoneImpacts) recipes.push_back({name, BoneImpact, -19});
    return recipes;
}

}  // namespace fw::content::sounds
