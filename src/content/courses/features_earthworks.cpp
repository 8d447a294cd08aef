/*
 * Plans the features that reshape the ground: a row of waves, a drop, a patch of another surface
 * and a water crossing. They work mostly while planning, by adding relief to stations, moving a
 * leg's height change, or adding patches and landforms to the plan. Only the drop's lip and the
 * pump zones leave build steps. All but the patch claim their stretch with Occupy.
 */
#include "content/courses/feature.h"

namespace fw::content::features {

void Rollers(Feature& feature) {
    constexpr float kRunUpMetres = 3, kRunOutMetres = 4;
    const float spacing = feature.Number("spacing", 10, 6, 60), height = feature.Number("height", 0.7f, -3, 6);
    const float from = feature.Along(), length = spacing * float(feature.Count(4));
    feature.Occupy(length, kRunUpMetres, kRunOutMetres);
    feature.Line().Edit(from, from + length, [&](Station& station, float along) {
        // A raised cosine, level at both ends of each wave, so waves join each other and the
        // ground without a kink. With height 0.7 and spacing 10 it adds 0 at the start, 0.35 at
        // 2.5 m and 0.7 at 5 m. A negative height digs hollows instead.
        station.relief += height * (1 - std::cos(2 * kPi * (along - from) / spacing)) / 2;
    });
    if (!feature.Flag("pump", true)) return;
    // Pumping stops the pedals, so it pays only where a bike would take off.
    constexpr float kCrestMetres = 3;
    // Hollows have their crests between them, at whole spacings. From 50 m with spacing 10 and
    // four waves, humps crest at 55 to 85 m and hollows at 60 to 90 m; the extra metre lets in
    // that last crest at the very end.
    for (float crest = from + (height > 0 ? spacing / 2 : spacing); crest < from + length + 1; crest += spacing)
        PlanHint(feature, RouteAction::Pump, crest - kCrestMetres / 2, crest + kCrestMetres / 2);
}

void Drop(Feature& feature) {
    constexpr float kFaceMetres = 2, kFlightMetres = 14, kLipMetres = 1.2f;
    if (feature.LegRise() > -1) feature.Fail("the next point's \"y\" must be at least 1 m lower");
    const float lip = feature.Along();
    feature.Occupy(kFaceMetres, 4, kFlightMetres);
    feature.GatherRise(lip, lip + kFaceMetres);
    feature.Line().Forbid(lip - 1, lip + kFlightMetres, kNoRacepoint);
    const Trim& trim = feature.plan.place.trim;
    // The lip starts 5 cm under the surface, so that wheels meet no step, and ends half a metre
    // before the ground falls away.
    PlanDeck(feature, {.profile = {{lip - 2 * kLipMetres, -0.05f}, {lip - kLipMetres, 0.12f}, {lip - 0.5f, 0.14f}},
                       .width = feature.Width(),
                       .top = trim.signal,
                       .side = trim.frame});
}

void GroundPatch(Feature& feature) {
    constexpr float kStepMetres = 4;
    const float width = feature.Number("width", 6, 2, 40), length = feature.Number("length", 12, 2, 200);
    Patch patch{{.radius = width / 2}, feature.Has("surface") ? ReadLayer(feature.Value("surface")) : Layer::Soft};
    // The radius adds half a width at each end, so the path is shorter than the patch. Length 12
    // and width 6 give points at 3, 6 and 9 m. A patch shorter than its width shrinks to a circle.
    const float inner = std::max(0.0f, length - width);
    const int steps = std::max(1, CeilToInt(inner / kStepMetres));
    for (int i = 0; i <= steps; ++i)
        patch.area.path.push_back(feature.Locate((length - inner) / 2 + inner * float(i) / float(steps)).position);
    feature.plan.patches.push_back(std::move(patch));

    const float from = feature.Along(), left = feature.Number("left", 0, -80, 80);
    feature.Line().Edit(from, from + length, [](Station& station, float) { station.bans |= kNoMarkings | kNoSpawn; });
    if (left == 0) return;
    constexpr float kSwerveMetres = 10, kClearanceMetres = 1.2f;
    // Moves the route to the side away from the patch, just far enough. A patch 6 m wide at 2 m
    // left ends 1 m right of the centre, so the route shifts 2.2 m right.
    const float clear = -Sign(left) * std::max(0.0f, width / 2 + kClearanceMetres - std::abs(left));
    feature.Line().Edit(from - kSwerveMetres, from + length + kSwerveMetres, [&](Station& station, float along) {
        station.routeLeft += clear * Ease(-kSwerveMetres, 0, std::min(along - from, from + length - along));
    });
}

void Ford(Feature& feature) {
    constexpr float kDepthMetres = 0.35f, kStreamDepthMetres = 1.2f, kStreamShare = 0.2f;
    if (!feature.plan.waterLevel) feature.Fail("a ford needs the course's \"water\"");
    const float from = feature.Along(), length = feature.Number("length", 26, 12, 80);
    const float reach = feature.Number("reach", 20, 5, 100);
    // Brings the track to 0.35 m below the water. With the leg at 5 m and water at 3 m the dip is
    // -2.35, which needs a length of at least 23.5 m.
    const float dip = *feature.plan.waterLevel - kDepthMetres - feature.LegHeight();
    if (feature.LegRise() != 0 || dip < -length / 10)
        feature.Fail("it needs a level leg, and 10 m for each metre down to the water");
    feature.Occupy(length, 0, 0);
    feature.Line().Edit(from, from + length, [&](Station& station, float along) {
        // Full depth is reached after two fifths of the length, leaving the middle fifth flat: 5.2
        // m of the usual 26.
        station.relief +=
            dip * Ease(0, (0.5f - kStreamShare / 2) * length, std::min(along - from, from + length - along));
    });
    const Station middle = feature.Line().At(from + length / 2);
    feature.plan.landforms.push_back({Landform::Kind::Lake,
                                      {{middle.Beside(reach), middle.Beside(-reach)}, kStreamShare * length},
                                      kStreamDepthMetres});
}

}  // namespace fw::content::features
