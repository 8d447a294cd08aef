/*
 * Builds the sky as one coloured mesh in a fixed painting order: later shapes cover earlier ones,
 * so far hills must come before near ones. Each helper appends its points by bearing and height,
 * then joins those from its first index on into a ribbon or fan. One random stream, seeded from
 * the sky, passes through the helpers, so equal skies give equal meshes, and an added draw shifts
 * the ones that follow.
 */
#include "engine/render/sky_mesh.h"

#include "engine/core/random.h"
#include "engine/render/draw_queue.h"

namespace fw {
namespace {

/// The angles are a compass bearing and a height above the horizon.
void AddPoint(Mesh& mesh, Vec2 angles, Color color) {
    mesh.vertices.push_back({.position = Euler(-angles.y, Repeat(angles.x, 360), 0) * kForward, .color = Pack(color)});
}

void AddGradient(Mesh& mesh, const Sky& sky) {
    constexpr int kSegments = 24;
    constexpr struct {
        float height, zenithShare;
    } kRings[] = {{0, 0}, {5, 0.2f}, {14, 0.58f}, {32, 0.9f}, {90, 1}};

    for (size_t ring = 0; ring + 1 < std::size(kRings); ++ring) {
        const size_t first = mesh.vertices.size();
        // The last column repeats the first at 360 degrees, so 24 segments take 25 columns and the
        // band closes.
        for (int segment = 0; segment <= kSegments; ++segment)
            for (auto [height, share] : {kRings[ring], kRings[ring + 1]})
                AddPoint(mesh, {360.0f * float(segment) / kSegments, height}, Lerp(sky.horizon, sky.zenith, share));
        JoinRibbon(mesh, first);
    }
}

/// A row of half discs on one flat underside, largest in the middle.
void AddCloud(Mesh& mesh, const Sky& sky, Vec2 base, float size, Random& random) {
    constexpr int kArcSteps = 9;
    const Color underside = Lerp(sky.cloud, Lerp(sky.horizon, sky.zenith, 0.3f), 0.45f);
    const int puffs = random.Int(3, 6);
    for (int puff = 0; puff < puffs; ++puff) {
        // Runs from -1 to 1, and needs at least two puffs. Three puffs of size 2 stand at -2.16, 0
        // and 2.16 degrees, with radii of 1, 2 and 1 before the random factor.
        const float along = 2 * float(puff) / float(puffs - 1) - 1;
        const float radius = size * (1 - 0.5f * std::abs(along)) * random.Real(0.8f, 1.1f);
        const Vec2 center = base + Vec2(along * size * 0.36f * float(puffs), 0);
        const size_t first = mesh.vertices.size();
        AddPoint(mesh, center, underside);
        for (int step = 0; step <= kArcSteps; ++step) {
            const float angle = kPi * float(step) / kArcSteps;
            const Vec2 offset = Vec2(std::cos(angle), 0.85f * std::sin(angle)) * radius;
            AddPoint(mesh, center + offset, Lerp(underside, sky.cloud, offset.y / size * 1.2f));
        }
        JoinFan(mesh, first);
    }
}

/// Peaks all round, which melt into the fog at their feet.
void AddRange(Mesh& mesh, const Sky& sky, float height, Color color, int corners, Random& random) {
    std::vector<float> ridge;
    ridge.reserve(corners);
    // Even corners are peaks and odd ones dips, so an even count keeps them alternating where the
    // ring closes.
    for (int i = 0; i < corners; ++i)
        ridge.push_back(height * (i % 2 == 0 ? random.Real(0.55f, 1) : random.Real(0.25f, 0.6f)));

    const size_t first = mesh.vertices.size();
    for (int i = 0; i <= corners; ++i) {
        // A shift of at most 0.3 steps to either side keeps the corners in order. The first and
        // last stay at 0 and 360 degrees, so the seam meets.
        const float bearing = 360 * (float(i) + (i % corners == 0 ? 0 : random.Real(-0.3f, 0.3f))) / float(corners);
        const float top = ridge[size_t(i % corners)];
        AddPoint(mesh, {bearing, 0}, sky.horizon);
        AddPoint(mesh, {bearing, top}, Lerp(sky.horizon, color, top / height));
    }
    JoinRibbon(mesh, first);
}

/// A mountain with a lit and a shaded flank, each under a cap with a ragged hem.
void AddSnowyPeak(Mesh& mesh, const Sky& sky, Vec2 top, Random& random) {
    constexpr float kHalfWidthPerHeight = 1.35f;
    const Vec2 spur{top.x + random.Real(-0.3f, 0.3f) * top.y, 0};
    const Vec2 hem = Lerp(top, spur, random.Real(0.4f, 0.55f));
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 foot{top.x + side * kHalfWidthPerHeight * top.y, 0};
        const Color rock = side < 0 ? Lerp(sky.hills, *sky.snowCaps, 0.25f) : sky.hills;
        const Color snow = side < 0 ? *sky.snowCaps : Lerp(*sky.snowCaps, sky.hills, 0.3f);
        size_t first = mesh.vertices.size();
        AddPoint(mesh, top, rock.Shaded(0.85f));
        for (const Vec2& corner : {spur, foot}) AddPoint(mesh, corner, sky.horizon);
        JoinFan(mesh, first);

        const Vec2 shoulder = Lerp(top, foot, random.Real(0.35f, 0.5f));
        first = mesh.vertices.size();
        // The third point stops 30% short of the line from hem to shoulder, which notches the
        // snow. The top comes first because the fan spreads from it.
        for (const Vec2& corner : {top, hem, Lerp(top, (hem + shoulder) / 2.0f, 0.7f), shoulder})
            AddPoint(mesh, corner, snow);
        JoinFan(mesh, first);
    }
}

void AddSnowyRange(Mesh& mesh, const Sky& sky, Random& random) {
    constexpr int kPeaks = 16;
    for (float share : {1.0f, 0.65f}) {
        for (int i = 0; i < kPeaks; ++i) {
            // Peaks stand 22.5 degrees apart before the random shift. The share moves the lower
            // row by 0.525 steps, about 12 degrees, so it tends to fill the gaps of the taller row
            // behind it.
            const float bearing = 360 * (float(i) + 1.5f * share + random.Real(0, 0.4f)) / kPeaks;
            AddSnowyPeak(mesh, sky, {bearing, sky.hillHeight * share * random.Real(0.75f, 1)}, random);
        }
    }
}

}  // namespace

Mesh BuildSkyMesh(const Sky& sky) {
    Random random(sky.seed);
    Mesh mesh;
    AddGradient(mesh, sky);
    for (int i = 0; i < sky.cloudCount; ++i) {
        const float bearing = 360 * (float(i) + random.Real(0, 0.6f)) / float(sky.cloudCount);
        const float height = i % 2 == 0 ? random.Real(6, 11) : random.Real(13, 24);
        AddCloud(mesh, sky, {bearing, height}, random.Real(1.6f, 2.4f) + height * 0.08f, random);
    }
    if (sky.snowCaps) {
        AddSnowyRange(mesh, sky, random);
    } else if (sky.hillHeight > 0) {
        // The taller range goes first and is mixed with the horizon, so it reads as the farther
        // one.
        AddRange(mesh, sky, sky.hillHeight, Lerp(sky.hills, sky.horizon, 0.25f), 44, random);
        AddRange(mesh, sky, sky.hillHeight * 0.6f, sky.hills, 60, random);
    }
    return mesh;
}

}  // namespace fw
