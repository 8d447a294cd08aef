/*
 * Sculpts the heights of a level's terrain and hides or removes nodes that serve its building.
 * Generate casts rays onto the scene and writes the source heights; CreateAll copies these to the
 * working data, puts that on the terrain and lets the markers raise ridges in it. Markers write to
 * whatever data the terrain currently holds but take their base heights from the source, so
 * ShowTerrain has to run before them.
 */
#include "game/ride/level_tools.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/foundation/game_engine_math.h"

namespace fw {
namespace {

void ShowMesh(const Node& node, bool show) {
    if (auto* renderer = node.Get<MeshRenderer>()) renderer->SetEnabled(show);
}

void SetActive(std::initializer_list<Node*> nodes, bool active) {
    for (Node* node : nodes)
        if (node) node->SetActive(active);
}

}  // namespace

Terrain& EditorTerrainModifyAllChildren::Subject() const {
    Terrain* terrain = GetNode().GetInParents<Terrain>();
    if (!terrain) terrain = Terrain::Active();
    if (!terrain) throw std::runtime_error("There is no terrain to shape");
    return *terrain;
}

bool EditorTerrainModifyAllChildren::OriginalTerrainActive() const {
    return !origTerrainData || !terrainData || Subject().data == origTerrainData;
}

void EditorTerrainModifyAllChildren::ShowTerrain(bool orig) {
    if (!origTerrainData || !terrainData) return;
    Terrain& terrain = Subject();
    terrain.data = orig ? origTerrainData : terrainData;
    // The collider is given the data separately; without this, bodies would still meet the shape
    // shown before.
    if (auto* collider = terrain.GetNode().Get<TerrainCollider>()) collider->SetData(terrain.data);
}

void EditorTerrainModifyAllChildren::ResetTerrain() {
    terrainData->SetHeights(0, 0, origTerrainData->Heights());
}

void EditorTerrainModifyAllChildren::CreateAll() {
    ResetTerrain();
    ShowTerrain(false);
    for (auto* marker : GetNode().GetAllInChildren<EditorTerrainModify>()) marker->CreateHill();
}

void EditorTerrainModifyAllChildren::FlattenAll() {
    ShowTerrain(true);
    for (auto* marker : GetNode().GetAllInChildren<EditorTerrainModify>()) marker->Flatten();
}

void EditorTerrainModifyAllChildren::Generate(bool onlyFlat) {
    constexpr float kSkyMetres = 500, kReachMetres = 999;
    constexpr int kUnbakedLayer = 2;
    ShowTerrain(true);
    Node& ground = Subject().GetNode();
    // With the ground active, the rays would hit the old terrain and bake it into itself.
    SetActive({disableLevelMarkers, disableObjects, &ground}, false);

    const Vec3 corner = ground.Position();
    const int side = origTerrainData->Resolution();
    // Takes the terrain to be square and centred on x = 0: a corner at -97.5 with 65 samples gives
    // 195 / 65 = 3 m a sample.
    const float step = -2 * corner.x / float(side);
    HeightBlock heights(side, side);
    for (int row = 0; row < side && !onlyFlat; ++row) {
        for (int column = 0; column < side; ++column) {
            const Vec3 sky{corner.x + float(column) * step, kSkyMetres, corner.z + float(row) * step};
            // A miss leaves the sample at its initial value; a hit 15 m above the corner of a
            // terrain 60 m high stores 0.25.
            if (const auto hit = Physics().Raycast(sky, -kUp, kReachMetres, {EveryLayerBut(kUnbakedLayer)}))
                heights.At(row, column) = (hit->point.y - corner.y) / origTerrainData->Size().y;
        }
    }
    origTerrainData->SetHeights(0, 0, heights);

    SetActive({&ground, disableLevelMarkers, disableObjects}, true);
    SetActive({terrainObjects}, onlyFlat);
    for (int pass = 0; pass < postSmoothIterations; ++pass) Smooth();
}

void EditorTerrainModifyAllChildren::Smooth() {
    // The sample itself and two neighbours on each of its four sides. At a border the clamped
    // neighbours repeat the edge sample and still count.
    constexpr float kSampleCount = 9;
    const HeightBlock& before = origTerrainData->Heights();
    HeightBlock after = before;
    for (int row = 0; row < before.rows; ++row) {
        for (int column = 0; column < before.columns; ++column) {
            float sum = before.At(row, column);
            for (int offset : {-2, -1, 1, 2})
                sum += GetHeight(before, row + offset, column) + GetHeight(before, row, column + offset);
            after.At(row, column) = sum / kSampleCount;
        }
    }
    origTerrainData->SetHeights(0, 0, after);
}

float EditorTerrainModifyAllChildren::GetHeight(const HeightBlock& heights, int y, int x) {
    return heights.At(Clamp(y, 0, heights.rows - 1), Clamp(x, 0, heights.columns - 1));
}

EditorTerrainModifyAllChildren& EditorTerrainModify::Generator() const {
    auto* generator = GetNode().GetInParents<EditorTerrainModifyAllChildren>();
    if (!generator) throw std::runtime_error(GetNode().Path() + " is below no terrain generator");
    return *generator;
}

void EditorTerrainModify::ModifyTerrain(float height) {
    constexpr int kCoarseResolution = 65;
    constexpr float kCoarseSampleMetres = 3;
    const Terrain& terrain = Generator().Subject();
    TerrainData& data = *terrain.data;
    const Vec3 footprint = GetNode().LocalScale() / (data.Resolution() == kCoarseResolution ? kCoarseSampleMetres : 1);
    // Restoring reaches one sample further on each side than raising does: 4 columns become 6 and
    // start one sample earlier.
    const int margin = height == 0 ? 2 : 0;
    const int columns = TruncateToInt(footprint.x) + margin, rows = TruncateToInt(footprint.z) + margin;
    // Turns metres from the terrain's corner into a sample index: 30 m along 195 m with 65 samples
    // is index 10.
    const Vec3 center = float(data.Resolution()) * (GetNode().Position() - terrain.GetNode().Position()) / data.Size();
    const int x = TruncateToInt(center.x) - columns / 2, z = TruncateToInt(center.z) - rows / 2;

    const HeightBlock source = Generator().origTerrainData->GetHeights(x, z, columns, rows);
    if (height == 0) return data.SetHeights(x, z, source);

    // With 0, every sample would map to the foot of the bell and no ridge would stand out.
    if (hillCount == 0) hillCount = 1;
    HeightBlock heights = data.GetHeights(x, z, columns, rows);
    RaiseRidges(heights, source, height);
    data.SetHeights(x, z, heights);
}

void EditorTerrainModify::RaiseRidges(HeightBlock& heights, const HeightBlock& source, float height) const {
    constexpr float kEndShare = 0.85f, kDitchEdgeShare = 0.8f;
    const int width = horizontal ? heights.rows : heights.columns, length = horizontal ? heights.columns : heights.rows;
    for (int across = 0; across < width; ++across) {
        const int fromMiddle = std::abs(across - width / 2);
        // A ditchWidth of 4 skips the samples up to 1 from the middle; those 2 away form the
        // lowered edge.
        if (fromMiddle < ditchWidth / 2) continue;
        // The modulo restarts the bell for each ridge: a width of 10 with two hills yields 0, 2,
        // 4, 6, 8 and then the same again. The bell is 1 at 0 units and about 0.02 at -2 and 2.
        const float units =
            GameEngineMath::ScaleValueWithSource(float(hillCount * across % width), 0, float(width - 1), -2, 2);
        const bool besideDitch = ditchWidth >= 2 && fromMiddle == ditchWidth / 2;
        const float bell = std::exp(-units * units) * (besideDitch ? kDitchEdgeShare : 1);

        for (int along = 0; along < length; ++along) {
            const float share = bell * (along == 0 || along == length - 1 ? kEndShare : 1);
            const int row = horizontal ? across : along, column = horizontal ? along : across;
            // Adds to the source, not to the working height, so raising twice does not pile up,
            // and where two markers write the same sample the later one wins.
            heights.At(row, column) = source.At(row, column) + share * height / kTerrainHeightMetres;
        }
    }
}

void EditorTerrainModify::CreateHill() {
    ModifyTerrain(GetNode().LocalScale().y);
    ShowMesh(GetNode(), false);
}

void EditorTerrainModify::Flatten() {
    ModifyTerrain(0);
    ShowMesh(GetNode(), true);
}

void EditorSpawnPoints::OnCreate() {
    ShowMesh(GetNode(), false);
}

void DestroyIfRuntime::OnCreate() {
    GetNode().DestroyNow();
}

void Test::OnUpdate() {
    constexpr float kStepDegrees = 10;
    GetNode().Rotate(kUp * kStepDegrees);
}

}  // namespace fw
