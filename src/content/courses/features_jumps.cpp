/*
 * Plans the jumps. Ramp, Table and Gap share PlanKicker, which lays the take-off with its paint
 * and answers where the lip is; from that they place a landing deck or a trench and work out how
 * much of the line to claim. Boost has no ramp: its build step works out a launch velocity that
 * carries a rider over a given distance, then sets the pad and a beam of light at the landing.
 */
#include "content/courses/feature.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/ride/moving_scenery.h"
#include "game/ride/zones.h"

namespace fw::content::features {
namespace {

constexpr float kRunUpMetres = 18, kFlightMetres = 18, kSunkMetres = -0.04f;

/// A take-off that begins gently and steepens to its lip.
std::vector<Vec2> Kicker(float from, float length, float height) {
    constexpr int kFacets = 5;
    constexpr float kCurvedShare = 0.45f;
    std::vector<Vec2> profile;
    for (int i = 0; i <= kFacets; ++i) {
        const float t = float(i) / kFacets;
        // Blends a straight slope with a parabola, so the steepness grows from 0.55 to 1.45 times
        // the average. Halfway along, the ramp has made about 39% of its rise. It starts 4 cm
        // under the surface to leave no step.
        profile.emplace_back(from + t * length, Lerp(kSunkMetres, height, Lerp(t, t * t, kCurvedShare)));
    }
    return profile;
}

/// Plans a ramp from the feature's place on, and answers its lip: along the line, and above it.
Vec2 PlanKicker(Feature& feature, float usualHeight, bool jumpsUnlessTold) {
    constexpr float kLengthPerHeight = 3.8f, kJumpZoneMetres = 2.5f, kLiftMetres = 0.12f;
    const float height = feature.Number("height", usualHeight, 0.3f, 5);
    // The usual length follows the height, 5.7 m for a ramp 1.5 m high, and the least length of
    // 1.6 times the height limits how steep a course file can make it.
    const float from = feature.Along(), length = feature.Number("ramp", kLengthPerHeight * height, 1.6f * height, 30);
    const float width = feature.Width(), left = feature.Number("left", 0, -20, 20);
    const Trim& trim = feature.plan.place.trim;
    const std::vector<Vec2> profile = Kicker(from, length, height);
    PlanDeck(feature, {.profile = profile, .width = width, .left = left, .top = trim.signal, .side = trim.frame});
    if (feature.Flag("jump", jumpsUnlessTold))
        PlanHint(feature, RouteAction::Jump, from + length - kJumpZoneMetres, from + length);

    feature.Later([=, &line = feature.Line()](Site& site) {
        MeshBuilder paint;
        AddChevron(paint.Paint(site.trim.marking), std::min(width, length) * 0.7f, [&](Vec2 point) {
            const float along = from + length / 2 + point.x;
            const Station station = line.At(along);
            // Where the deck misses the centre line, the stations don't hold its height, so a
            // straight slope stands in. The ramp's curve never rises above that slope, so the
            // paint isn't buried.
            const float rise = std::abs(left) < width / 2 ? station.deck : height * (along - from) / length;
            return AtHeight(station.Beside(left + point.y), station.height + rise + kLiftMetres);
        });
        site.ShowPaint(paint);
    });
    return profile.back();
}

ParticleSystem& AddBurst(Node& pad, std::string name, Color color) {
    ParticleSystem& burst = AddParticles(pad.AddChild(std::move(name)), ParticleRenderer::Shape::Star);
    // Neither starts with its node nor loops; AddPad hands it to the trigger.
    burst.playOnEnable = burst.looping = false;
    burst.coneAngle = 70;
    burst.startSpeed = {2, 6};
    burst.startLifetime = {0.4f, 0.7f};
    burst.startSize = {0.15f, 0.35f};
    burst.spin = {-300, 300};
    burst.palette = {color, kWhite, Color::Hex(0xFFD23F)};
    return burst;
}

void AddLandingBeam(Site& site, const Spot& spot) {
    constexpr Vec2 kSize{1.1f, 14};
    MeshBuilder beam;
    beam.Paint(site.trim.signal).Panel(kUp * kSize.y / 2.0f, kSize);
    // The beam's vertices lie at its foot and its top, so clearing the alpha of the upper ones
    // makes it fade out over its 14 m.
    beam.Edit(0, [](Vertex& vertex) { vertex.color.a = vertex.position.y > 1 ? 0 : 110; });
    Node& node = site.AddNode("LandingBeam", spot);
    node.Add<MeshRenderer>(beam.Build(), MakeMaterial({.surface = Surface::Transparent, .lit = false})).castsShadow =
        false;
    node.Add<LandingBeamBillboard>();
}

// The size is the length along the track, then the width across it. The velocity must already be
// turned to the world's axes, as Boost does with the spot's yaw.
void AddPad(Site& site, const Spot& spot, Vec2 size, Vec3 velocity) {
    constexpr float kTriggerMetres = 1.2f;
    Node& node = site.AddZone(zone::kAccel, spot, {size.x, kTriggerMetres, size.y});
    auto& pad = node.Add<AccelTrigger>();
    pad.velocity = velocity;
    pad.explosion1 = AddBurst(node, "Burst1", site.trim.signal);
    pad.explosion2 = AddBurst(node, "Burst2", site.trim.signal);
    pad.audioSourceExplosion = node.Add<AudioSource>();
    pad.audioSourceExplosion->clip = Sounds().Get(sounds::kBoost);

    MeshBuilder plate;
    plate.Paint(Color::Hex(0x14213D)).Box({}, {size.x + 0.6f, 0.12f, size.y + 0.6f});
    // Slightly thicker than the dark plate around it, so that the two top faces don't lie in one
    // plane and flicker.
    plate.Paint(site.trim.signal).Box({}, {size.x, 0.16f, size.y});
    site.Show(plate, &node);
    for (float lane : {-0.3f, 0.0f, 0.3f})
        AddChaseArrows(site, spot.Moved(-size.x / 3, lane * size.y), 3, size.x / 3, size.y / 4, kWhite);
}

}  // namespace

void Ramp(Feature& feature) {
    // The length is only known once PlanKicker has read "height" and "ramp", so the checks on the
    // line come after it.
    const float length = PlanKicker(feature, 1.3f, false).x - feature.Along();
    feature.RequireStraight(0, length);
    feature.Occupy(length, kRunUpMetres / 2, kFlightMetres);
}

void Table(Feature& feature) {
    constexpr float kLandingPerHeight = 5;
    const Vec2 lip = PlanKicker(feature, 1.5f, false);
    // The landing falls 1 m in 5. With the lip at 55.7 m and 1.5 m high, and a top of 8 m, the far
    // end comes at 71.2 m.
    const float top = feature.Number("length", 8, 1, 60), end = lip.x + top + kLandingPerHeight * lip.y;
    const Trim& trim = feature.plan.place.trim;
    // Starts at the very lip that the kicker ended on, so the two decks meet without a step.
    PlanDeck(feature, {.profile = {lip, {lip.x + top / 2, lip.y}, {lip.x + top, lip.y}, {end, kSunkMetres}},
                       .width = feature.Width(),
                       .left = feature.Number("left", 0, -20, 20),
                       .top = trim.deck,
                       .side = trim.frame});
    feature.RequireStraight(0, end - feature.Along());
    feature.Occupy(end - feature.Along(), kRunUpMetres / 2, kFlightMetres / 3);
}

void Gap(Feature& feature) {
    constexpr float kLandingMetres = 6;
    const float lip = PlanKicker(feature, 1.5f, false).x, far = lip + feature.Number("length", 8, 4, 20);
    const float length = far - feature.Along();
    feature.RequireStraight(0, length + kLandingMetres);
    feature.Occupy(length + 2, kRunUpMetres, kFlightMetres);
    // Puts the leg's whole change of height within the gap, a metre clear of both edges, so that
    // take-off and landing lie on level ground.
    feature.GatherRise(lip + 1, far - 1);
    feature.Line().Forbid(lip - 1, far + kLandingMetres, kNoRacepoint);
    feature.plan.trenches.push_back(
        {&feature.Line(), lip, far, feature.Number("depth", 4, 2.5f, 18), feature.Number("reach", 18, 12, 70)});
}

void Boost(Feature& feature) {
    constexpr float kPadMetres = 4, kSpeed = 21, kLandingMetres = 8, kBankMetres = 4, kCarriedMetres = 1.2f;
    const float flight = feature.Number("length", 36, 16, 70), from = feature.Along();
    const float seconds = flight / kSpeed, rise = feature.LegRise();
    feature.RequireStraight(0, flight + kLandingMetres);
    feature.Occupy(flight, kRunUpMetres / 2, kLandingMetres);
    // The height changes between the pad and the landing, clear of both. For a pad at 100 m and a
    // flight of 36 m, that is from 108 to 128 m.
    feature.GatherRise(from + kPadMetres + kBankMetres, from + flight - 2 * kBankMetres);
    feature.Line().Forbid(from + 1, from + flight + kLandingMetres / 2, kNoRacepoint);
    // Without a "depth" there is no trench; the fallback of 0 lies outside the range that a given
    // depth must keep.
    if (const float depth = feature.Number("depth", 0, 2.5f, 18); depth > 0) {
        // In the same example the trench runs from 106 to 130 m, and the stretch without earth
        // from 110 to 126 m, which leaves a bank of 4 m at each end.
        const float near = from + kPadMetres + 2, far = from + flight - 1.5f * kBankMetres;
        feature.plan.trenches.push_back({&feature.Line(), near, far, depth, feature.Number("reach", 24, 12, 70)});
        // No earth is laid below the flight, so another stretch of the track may pass there.
        feature.Line().Edit(near + kBankMetres, far - kBankMetres,
                            [](Station& station, float) { station.grounded = false; });
    }

    const Spot spot = feature.Locate(kPadMetres / 2), landing = feature.Locate(flight);
    const float width = feature.Width();
    feature.Later([=](Site& site) {
        // Solves climb * t + gravity * t² / 2 = rise - 1.2 for the climb. A level flight of 36 m
        // takes 1.71 s at 21 m/s, so under a gravity of -10 m/s² it needs about 7.9 m/s upwards.
        // Changing the speed alters the time, and the climb with it.
        const float climb = (rise - kCarriedMetres) / seconds - Physics().gravity.y * seconds / 2;
        AddPad(site, spot, {kPadMetres, width}, Euler(0, spot.yaw, 0) * Vec3{kSpeed, climb, 0});
        // The cosine changes sign as the track turns back on itself, so the beam keeps to the same
        // side of the map on both the way out and the way back.
        AddLandingBeam(site, landing.Moved(0, Sign(std::cos(spot.yaw * kDegToRad)) * width / 2));
    });
}

}  // namespace fw::content::features
