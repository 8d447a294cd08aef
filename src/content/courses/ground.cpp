/*
 * Makes the terrain of a course plan on a square grid of samples. The constructor surveys the
 * distance to the lines, shapes the land, levels pads, lays tracks, digs trenches, stores the
 * heights and paints, in that order, because each step builds on what earlier ones left in the
 * samples. Digging and painting, for example, need the foot on the nearest track that laying the
 * tracks records. Height and LayerAt read the stored terrain data instead of the samples, and so
 * give final answers only after the constructor is done.
 */
#include "content/courses/ground.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/ride/level_tools.h"

namespace fw::content {
namespace {

// Heights belong to the corners of the cells, so a side has one more sample than it has cells.
constexpr int kCells = 256, kSide = kCells + 1;
constexpr float kBaseMetres = -20, kHeightMetres = EditorTerrainModify::kTerrainHeightMetres;
constexpr float kLeastReachMetres = 128, kMarginMetres = 52;
/// The ground beside the track stays at its height for the verge, and then blends into the land.
constexpr float kVergeMetres = 1.5f, kShoulderMetres = 9;
/// The renderer draws a smooth border between layers that blend over about this much.
constexpr float kPaintBlendCells = 3;

/// The race camera looks along +z, down a line that rises this much for each metre from the rider.
float CeilingNear(const Station& station, Vec2 place) {
    constexpr float kSightSlope = 0.33f, kFlankSlope = 1.6f, kLowMetres = 0.9f, kCameraMetres = 17;
    const Vec2 offset = place - station.position;
    const float towardsCamera = -offset.y - station.halfWidth;
    const float outOfSight = std::max(0.0f, std::abs(offset.x) - station.halfWidth - 1) + std::max(0.0f, offset.y) +
                             std::max(0.0f, towardsCamera - kCameraMetres);
    return station.height + kLowMetres + kSightSlope * std::max(0.0f, towardsCamera) + kFlankSlope * outOfSight;
}

// Flattens the lower 70 % of each step and puts the whole climb in the rest: with steps of 4, a
// height of 6 becomes 4 and 8 stays 8. Floor rounds down below zero too, so -2 becomes -4. A step
// of 0 or less turns terraces off.
float Terraced(float height, float step) {
    constexpr float kRiserShare = 0.3f;
    if (step <= 0) return height;
    const float below = std::floor(height / step);
    return (below + Ease(1 - kRiserShare, 1, height / step - below)) * step;
}

Vec4 Only(Layer layer) {
    Vec4 weights{0};
    weights[int(layer)] = 1;
    return weights;
}

}  // namespace

// Blends random values fixed to the whole-numbered corners around `place`. A corner's value
// depends on the seed and its position alone, so neighbouring squares agree on their shared edge
// and the same seed gives the same land again.
float Noise(Vec2 place, uint64_t seed) {
    const Vec2 corner = glm::floor(place), t = glm::smoothstep(Vec2{0}, Vec2{1}, place - corner);
    const auto at = [&](int x, int z) {
        return Random(seed + uint64_t((int64_t(corner.x) + x) * 7919 + (int64_t(corner.y) + z) * 104729)).Real();
    };
    return Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
}

// The collider comes last, when the data has its final heights.
Ground::Ground(const CoursePlan& plan, Node& node) : plan(plan), samples(kSide * kSide) {
    const Bounds extent = plan.Extent();
    const Vec2 furthest = glm::max(OnMap(extent.max), -OnMap(extent.min));
    // The ground is a square centred on the origin, so the furthest side decides for all four: a
    // course that gets 150.2 m away gives a reach of 203 and cells of about 1.59 m.
    reach = std::max(kLeastReachMetres, std::ceil(std::max(furthest.x, furthest.y) + kMarginMetres));
    cell = 2 * reach / kCells;
    data = std::make_shared<TerrainData>(kSide, kSide, Vec3{2 * reach, kHeightMetres, 2 * reach});
    node.SetLocalPosition({-reach, kBaseMetres, -reach});
    node.Add<Terrain>().data = data;

    Survey();
    ShapeLand(node);
    LevelPads();
    LayTracks();
    for (const Trench& trench : plan.trenches) Dig(trench);
    StoreHeights(*data);
    Paint();
    node.Add<TerrainCollider>(data);
}

// Samples are stored row by row, with x running fastest, and index 0 is the corner at -reach on
// both axes.
Vec2 Ground::PlaceOf(size_t index) const {
    return Vec2(index % kSide, index / kSide) * cell - reach;
}

// Takes the nearest sample, and for a place off the ground the nearest one on its border.
const Ground::Sample& Ground::SampleAt(Vec2 place) const {
    const glm::ivec2 index = glm::clamp(glm::round((place + reach) / cell), 0.0f, float(kCells));
    return samples[size_t(index.y) * kSide + size_t(index.x)];
}

template <class Visit>
void Ground::ForEachIn(Rect extent, const Visit& visit) const {
    // The limits go one past the grid on purpose. An extent wholly off one side gives a `to` of
    // -1, and off the other a `from` of 257, so the loops visit nothing instead of the border.
    const glm::ivec2 from = glm::clamp(glm::ceil((extent.Min() + reach) / cell), 0.0f, float(kSide));
    const glm::ivec2 to = glm::clamp(glm::floor((extent.Max() + reach) / cell), -1.0f, float(kCells));
    for (int z = from.y; z <= to.y; ++z)
        for (int x = from.x; x <= to.x; ++x) visit(size_t(z) * kSide + size_t(x), Vec2(x, z) * cell - reach);
}

float Ground::Height(Vec2 place) const {
    const Vec2 share = (place + reach) / (2 * reach);
    return kBaseMetres + data->InterpolatedHeight(share.x, share.y);
}

// Returns the lowest and highest of five heights, the middle and four points at `radius`. A bump
// between those points goes unnoticed.
Vec2 Ground::HeightRange(Vec2 place, float radius) const {
    Vec2 range{Height(place)};
    for (const Vec2& side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const float height = Height(place + side * radius);
        range = {std::min(range.x, height), std::max(range.y, height)};
    }
    return range;
}

Layer Ground::LayerAt(Vec2 place) const {
    const glm::ivec2 index = (place + reach) / (2 * reach) * float(kSide);
    const TerrainData::Weights& weights = data->Splat(index.x, index.y);
    // On equal weights the layer that comes first wins.
    return Layer(std::ranges::max_element(weights) - weights.begin());
}

// Finds for each sample the nearest point on a stretch of the line. The result is as long as
// `samples`, and a foot whose line is null means that nothing was in range. `radius` counts from
// the edge of the track, while the distance in a foot counts from its centre.
std::vector<Ground::Foot> Ground::FindFeet(const CentreLine& line, float from, float to, float radius,
                                           bool groundedOnly) const {
    std::vector<Foot> feet(samples.size());
    for (float along = from; along < to; ++along) {
        const Station start = line.At(along);
        if (groundedOnly && !start.grounded) continue;
        const Vec2 step = line.At(along + 1).position - start.position;
        // Scaled so that a dot product gives the share of the step directly, from 0 at its start
        // to 1 at its end. The lower bound avoids a division by zero where two stations coincide.
        const Vec2 toShare = step / std::max(Dot(step, step), 1e-6f);
        const Vec2 around{radius + start.halfWidth};
        ForEachIn(Rect::FromCorners(start.position - around, start.position + around), [&](size_t index, Vec2 place) {
            const float t = Clamp01(Dot(place - start.position, toShare));
            const Vec2 offset = place - start.position - step * t;
            const float distance = Length(offset);
            // Pieces of the line overlap in reach, so a sample is visited many times and keeps the
            // closest.
            if (distance < feet[index].distance)
                feet[index] = {&line, distance, along + t, Dot(offset, LeftOf(start.direction))};
        });
    }
    return feet;
}

// Measures each sample against posts set every 4 m along the lines: the distance to the nearest
// edge, the lowest ceiling, and a level averaged from the track heights.
void Ground::Survey() {
    constexpr float kStrideMetres = 4, kSofteningSquareMetres = 30;
    std::vector<Station> posts;
    for (const CentreLine* line : plan.Lines())
        for (float along = 0; along <= line->Length(); along += kStrideMetres) posts.push_back(line->At(along));

    for (size_t i = 0; i < samples.size(); ++i) {
        Sample& sample = samples[i];
        const Vec2 place = PlaceOf(i);
        float weights = 0;
        for (const Station& post : posts) {
            const float square = Dot(place - post.position, place - post.position);
            sample.edge = std::min(sample.edge, std::sqrt(square) - post.halfWidth);
            sample.ceiling = std::min(sample.ceiling, CeilingNear(post, place));
            const float softened = square + kSofteningSquareMetres;
            // Near posts dominate: one at 0 m weighs 1/900 and one at 10 m 1/16900. The softening
            // keeps the weight finite on a post itself. Posts that aren't grounded still count for
            // edge and ceiling, but at least one must be grounded, as the sum of weights is a
            // divisor.
            const float weight = post.grounded ? 1 / (softened * softened) : 0;
            sample.level += weight * post.height;
            weights += weight;
        }
        sample.level /= weights;
    }
}

float Ground::NaturalHeight(Vec2 place, const Sample& sample) const {
    constexpr float kHillsFromMetres = 3, kHillsFullMetres = 30, kDetailScale = 2.7f, kDetailShare = 0.25f;
    constexpr float kHorizonFromMetres = 20, kHorizonFullMetres = 55, kUnderCeilingMetres = 0.7f;
    const Relief& relief = plan.place.relief;
    const Vec2 at = place / relief.hillSize;
    const float rolling = Lerp(Noise(at, plan.seed), Noise(at * kDetailScale, ~plan.seed), kDetailShare);
    // No hills within 3 m of a track, and full ones from 30 m.
    const float hills = relief.hillHeight * rolling * Ease(kHillsFromMetres, kHillsFullMetres, sample.edge);

    const float horizon = Lerp(relief.nearHorizon, relief.farHorizon, Ease(-reach / 4, reach / 4, place.y));
    // Far from the track the horizon takes over. Its sign lets hills deepen a low horizon: -10
    // with hills of 3 gives -13.
    const float land =
        Lerp(hills, horizon + hills * Sign(horizon), Ease(kHorizonFromMetres, kHorizonFullMetres, sample.edge));
    const float height = WithLandforms(place, sample.level + Terraced(land, relief.terraceHeight));
    // Comes after the landforms, so that they can't block the view either. Right at a station this
    // leaves land at most 0.2 m above it.
    return std::min(height, sample.ceiling - kUnderCeilingMetres);
}

// Applies the landforms in the order of the plan, each to the height left by the one before. The
// edge distance is negative inside an area, and the wobble shifts it to make outlines uneven.
float Ground::WithLandforms(Vec2 place, float height) const {
    constexpr float kCliffMetres = 4, kShoreMetres = 9, kWobbleMetres = 5, kWobbleSizeMetres = 13;
    const float wobble = kWobbleMetres * (Noise(place / kWobbleSizeMetres, plan.seed + 1) - 0.5f);
    for (const Landform& form : plan.landforms) {
        const float edge = form.area.EdgeDistance(place) + wobble;
        switch (form.kind) {
            case Landform::Kind::Hill: height += form.height * Ease(0, -form.area.radius, edge); break;
            case Landform::Kind::Plateau: height += form.height * Ease(kCliffMetres, 0, edge); break;
            case Landform::Kind::Lake: {
                // A lake needs the plan to have a water level. The bed meets it at the edge and is
                // at full depth 4 m inside: level 1 and a depth of 3 give -2. The minimum below
                // keeps a lake from raising land.
                const float bed = *plan.waterLevel - form.height * Ease(0, -kCliffMetres, edge);
                height = std::min(height, Lerp(bed, height, InverseLerp(0, kShoreMetres, edge)));
                break;
            }
        }
    }
    return height;
}

void Ground::ShapeLand(Node& node) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i].height = NaturalHeight(PlaceOf(i), samples[i]);

    Node& tools = node.AddChild("TerrainTools");
    tools.Add<DestroyIfRuntime>();
    auto& generator = tools.Add<EditorTerrainModifyAllChildren>();
    generator.terrainData = data;
    generator.origTerrainData = std::make_shared<TerrainData>(kSide, 1, data->Size());
    // The generator starts from the natural heights in this copy, while the result is read back
    // from `data` below.
    StoreHeights(*generator.origTerrainData);
    generator.Smooth();
    for (const Ridges& ridges : plan.ridges) {
        // The tools count from the corner of the terrain, so reach is added to the centre. The
        // scale is in cells across and in metres upwards.
        Node& marker = tools.AddChild("Ridges", AtHeight(ridges.center + reach, 0));
        marker.SetLocalScale(AtHeight(ridges.size / cell, ridges.height));
        auto& hill = marker.Add<EditorTerrainModify>();
        hill.horizontal = ridges.size.x > ridges.size.y;
        hill.hillCount = ridges.count;
        hill.ditchWidth = ridges.ditch;
    }
    generator.CreateAll();
    // Later steps work on the samples, so the result has to come back from shares of the height
    // range into metres.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i].height = kBaseMetres + data->Heights().values[i] * kHeightMetres;
}

void Ground::LevelPads() {
    constexpr float kFreeboardMetres = 0.5f;
    for (const Area& pad : plan.pads) {
        // Read once, before the loop changes the sample it comes from. Without water the bound is
        // minus infinity and the ground's own height stands.
        const float height =
            std::max(SampleAt(pad.path.back()).height, plan.waterLevel.value_or(-INFINITY) + kFreeboardMetres);
        ForEachIn(pad.Extent(kShoulderMetres), [&](size_t index, Vec2 place) {
            samples[index].height =
                Lerp(height, samples[index].height, Ease(0, kShoulderMetres, pad.EdgeDistance(place)));
        });
    }
}

void Ground::LayTracks() {
    // A track is laid after the short cuts, and so has its way where they meet.
    const std::vector<const CentreLine*> lines = plan.Lines();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const std::vector<Foot> feet = FindFeet(**line, 0, (*line)->Length(), kShoulderMetres, true);
        for (size_t i = 0; i < samples.size(); ++i) {
            const Foot& foot = feet[i];
            if (!foot.line) continue;
            Sample& sample = samples[i];
            const Station station = foot.line->At(foot.along);
            const float edge = foot.distance - station.halfWidth;
            // Up to 1.5 m from the edge the ground follows the track, including its tilt across,
            // and by 9 m it is the old land again.
            sample.height =
                Lerp(station.EarthHeight(foot.left), sample.height, Ease(kVergeMetres, kShoulderMetres, edge));
            sample.edge = std::min(sample.edge, edge);
            // The foot that gives way is kept as `covered`, so that painting can put the lower
            // track under the upper one.
            if (edge < kVergeMetres || foot.distance < sample.foot.distance)
                sample.covered = std::exchange(sample.foot, foot);
        }
    }
}

void Ground::Dig(const Trench& trench) {
    constexpr float kWallMetres = 2, kFadeMetres = 8, kOwnMetres = 16, kWobbleMetres = 9, kTaperShare = 0.3f;
    const CentreLine& line = *trench.line;
    // Stations over a trench aren't grounded, so they must not be left out here.
    const std::vector<Foot> feet = FindFeet(line, trench.from - 1, trench.to + 1, trench.reach, false);
    for (size_t i = 0; i < samples.size(); ++i) {
        const Foot& foot = feet[i];
        if (!foot.line) continue;
        Sample& sample = samples[i];
        // Away from the track its banks wander and close in, as a gully's do.
        const float wander = Noise(PlaceOf(i) / kWobbleMetres, plan.seed) + foot.distance / trench.reach;
        const float narrowed = kTaperShare * std::min(trench.to - trench.from, trench.reach) * wander *
                               Ease(kFadeMetres, trench.reach, foot.distance);
        // Close to the line `narrowed` is 0, and the trench is at full depth 2 m inside its ends.
        // The second factor lets it run out over the last 8 m of its reach.
        float share =
            Ease(0, kWallMetres + narrowed, std::min(foot.along - trench.from, trench.to - foot.along) - narrowed / 2) *
            Ease(trench.reach, trench.reach - kFadeMetres, foot.distance);
        const Foot& track = sample.foot;
        // Spares other tracks, and this same line where it comes by again more than 16 m away.
        // Within 1.5 m of such a track nothing is dug.
        if (track.line && (track.line != &line || line.Separation(track.along, foot.along) > kOwnMetres))
            share *= Ease(kVergeMetres, kShoulderMetres / 2, track.distance - track.line->At(track.along).halfWidth);
        // The minimum makes sure that digging never raises ground that is already lower than the
        // floor.
        sample.height = std::min(sample.height, Lerp(sample.height, trench.FloorAt(foot.along), share));
        sample.dug = std::max(sample.dug, share);
    }
}

void Ground::StoreHeights(TerrainData& target) const {
    HeightBlock block(kSide, kSide);
    for (size_t i = 0; i < samples.size(); ++i)
        block.values[i] = Clamp01((samples[i].height - kBaseMetres) / kHeightMetres);
    target.SetHeights(0, 0, block);
}

// Mixes layers from the bottom up: ground, beach, the covered track, the upper track, then
// patches. Each mix keeps the sum of the weights at 1.
Vec4 Ground::LayersAt(Vec2 place, const Sample& sample) const {
    constexpr float kBeachMetres = 0.9f;
    // Half covered right at the edge. With cells of 1 m it is full 1.5 m inside and gone 1.5 m
    // outside.
    const auto cover = [this](float edge) { return Clamp01(0.5f - edge / (kPaintBlendCells * cell)); };
    Vec4 weights = Only(Layer::Ground);
    if (plan.waterLevel)
        weights = glm::mix(weights, Only(Layer::Soft), InverseLerp(kBeachMetres, 0, sample.height - *plan.waterLevel));
    for (const Foot& foot : {sample.covered, sample.foot}) {
        if (!foot.line) continue;
        Vec4 surface{0};
        // Three stations 1 m apart share the paint, which softens the border where the surface
        // changes along the track.
        for (float ahead : {-1.0f, 0.0f, 1.0f}) surface += Only(foot.line->At(foot.along + ahead).surface) / 3.0f;
        const float edge = foot.distance - foot.line->At(foot.along).halfWidth;
        // Track paint fades by as much as the trench was dug, so none is left on its floor.
        weights = glm::mix(weights, surface, cover(edge) * (1 - sample.dug));
    }
    for (const Patch& patch : plan.patches)
        weights = glm::mix(weights, Only(patch.layer), cover(patch.area.EdgeDistance(place)));
    return weights;
}

void Ground::Paint() {
    for (size_t i = 0; i < samples.size(); ++i) {
        const Vec4 weights = LayersAt(PlaceOf(i), samples[i]);
        data->SetSplat(int(i % kSide), int(i / kSide), {weights.x, weights.y, weights.z, weights.w});
    }
}

}  // namespace fw::content
