/*
 * Strews a course's props over its land at random, rule by rule. For each try, Strew draws a place
 * and a size, then drops it if it is too near to or far from a track, thinned out by noise,
 * without a footing, or already taken. All rules share one Random and one Occupancy, so their
 * order matters: earlier rules get the first pick of the ground, and a change to one shifts the
 * draws of those after it. The ground must have its final shape before this runs, as heights,
 * edges and ceilings are read from it.
 */
#include "content/courses/site.h"
#include "engine/core/random.h"

namespace fw::content {
namespace {

/// The ground that props have taken, in square metres.
class Occupancy {
public:
    // One cell for each square metre: a reach of 100 m gives 200 by 200 cells.
    explicit Occupancy(float reach) : reach(reach), side(CeilToInt(2 * reach)), taken(size_t(side) * size_t(side)) {}

    /// Takes a square around the place if all of it is free.
    bool Claim(Vec2 place, float radius) {
        // Adding the reach moves the course's corner to cell 0. The clamp cuts off what hangs over
        // the border: with a reach of 100, x = -99.5 and a radius of 2, the cells run from 0 to 2.
        const glm::ivec2 from = glm::clamp(place + reach - radius, 0.0f, float(side - 1));
        const glm::ivec2 to = glm::clamp(place + reach + radius, 0.0f, float(side - 1));
        const size_t first = size_t(from.x), width = size_t(to.x) - first + 1;
        const auto row = [&](int z) { return std::span(taken).subspan(size_t(z) * size_t(side) + first, width); };
        for (int z = from.y; z <= to.y; ++z)
            if (std::ranges::count(row(z), 1) > 0) return false;
        // Written only after every row was found free, so a refused claim leaves no marks behind.
        for (int z = from.y; z <= to.y; ++z) std::ranges::fill(row(z), 1);
        return true;
    }

private:
    float reach;
    int side;
    std::vector<uint8_t> taken;
};

/// The height at which a prop of this size can stand here, if it can.
std::optional<float> Footing(const Site& site, const PropKind& kind, Vec2 place, float radius, float height) {
    constexpr float kSteepest = 0.55f, kFreeboardMetres = 0.25f, kDraughtMetres = 0.8f, kFootShare = 0.5f;
    const Ground& ground = site.ground;
    const float water = site.plan.waterLevel.value_or(-INFINITY);
    const Vec2 range = ground.HeightRange(place, radius * kFootShare);
    // The range holds the lowest ground in x and the highest in y. What floats needs 0.8 m of
    // water over even the highest; without water nothing floats and all land is dry. On land, a
    // prop with a radius of 2 m accepts a rise of up to 0.55 * 2 = 1.1 m.
    const bool fits = kind.floats ? range.y < water - kDraughtMetres
                                  : range.x > water + kFreeboardMetres && range.y - range.x < kSteepest * radius;
    if (!fits) return {};

    // Standing on the lowest ground sinks the uphill side a little, but leaves no gap downhill.
    const float foot = kind.floats ? water : range.x;
    for (float side : {-radius, radius})
        if (foot + height > ground.Ceiling(place + Vec2{side, 0})) return {};
    const auto covers = [&](const Area& clearing) { return clearing.EdgeDistance(place) < radius; };
    return std::ranges::any_of(site.plan.clearings, covers) ? std::nullopt : std::optional(foot);
}

void Strew(Site& site, const Scatter& rule, Random& random, Occupancy& occupancy) {
    constexpr float kGroveMetres = 28, kSolidSetBackMetres = 7, kSquareMetresPerUnit = 1000, kClaimedShare = 0.6f;
    const PropKind& kind = site.plan.place.props.at(rule.prop);
    const float height = kind.mesh ? kind.mesh->ComputeBounds().max.y : kind.radius;
    const float reach = site.ground.Reach();
    // Drawn once for each rule, so that its groves lie in their own places.
    const uint64_t groveSeed = random.Next();

    // Density counts tries, not props, per 1000 square metres. With a reach of 100 m and a density
    // of 2 that is 2 * 40000 / 1000 = 80; a rejected try is not repeated.
    for (int tries = RoundToInt(rule.density * 4 * reach * reach / kSquareMetresPerUnit); tries > 0; --tries) {
        const Vec2 place{random.Real(-reach, reach), random.Real(-reach, reach)};
        const float scale = random.Real(rule.scale.x, rule.scale.y), radius = kind.radius * scale;
        const float edge = site.ground.EdgeDistance(place);
        if (edge < std::max({rule.distance.x, radius, kind.solidRadius > 0 ? kSolidSetBackMetres : 0}) ||
            edge > rule.distance.y)
            continue;
        if (random.Chance(rule.clumping * Ease(0.6f, 0.4f, Noise(place / kGroveMetres, groveSeed)))) continue;
        const std::optional<float> foot = Footing(site, kind, place, radius, height * scale);
        // Claim comes last because it takes the ground. It takes only 0.6 of the radius, so the
        // outer parts of neighbours may overlap.
        if (!foot || !occupancy.Claim(place, radius * kClaimedShare)) continue;

        const float yaw = rule.squared ? 90.0f * float(random.Int(0, 4)) : random.Real(0, 360);
        site.AddProp(kind, AtHeight(place, *foot), yaw, scale,
                     {.tint = rule.tints.empty() ? kWhite : random.Pick(rule.tints),
                      .castsShadow = rule.drawDistance == 0,
                      .drawDistance = rule.drawDistance,
                      .lowestPreset = rule.lowestPreset});
    }
}

}  // namespace

void ScatterProps(Site& site) {
    Random random(site.plan.seed);
    Occupancy occupancy(site.ground.Reach());
    for (const Scatter& rule : site.plan.place.scatter) Strew(site, rule, random, occupancy);
}

}  // namespace fw::content
