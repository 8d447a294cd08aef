/*
 * Builds the valley behind the title pictures from formulas and a fixed random seed, with no asset
 * files. TrackPoint gives the course of the track and GroundHeight the land around it; the ground,
 * plants, ramp, bunting and arch are all placed by these two, so a change to either moves
 * everything together. Each part hangs its own nodes under the root it is given, which need not be
 * in a scene yet.
 */
#include "bake_pictures/title_valley.h"

#include "content/kit/theme.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/static_batch.h"
#include "engine/render/terrain_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/water_surface.h"

namespace fw::bake {
namespace {

constexpr Vec3 kTerrainSize{256, 60, 256};
constexpr Vec3 kTerrainCorner{-170, -20, -90};
constexpr int kTerrainCells = 512;
constexpr float kHalfTrack = 2.8f;  // m
constexpr float kWaterLevel = -1.2f;
constexpr Vec2 kLake{-36, 12};
constexpr Color kWood = Color::Hex(0x9A6A3E);
constexpr Color kFlagColors[] = {kit::kRed, kit::kGold, kit::kBlue, kWhite, kit::kOrange};

// Measured along x, not square to the track, so it reads high where the track runs aslant. Near z
// = 31 the track moves 0.8 m sideways per metre, and a reading of 2.8 is about 2.2 m in truth.
float OffTrack(Vec2 at) {
    return std::abs(at.x - TrackPoint(at.y).x);
}

float GroundHeight(Vec2 at) {
    // Low waves everywhere, with mountains that start 45 m from the origin and reach full height
    // at 125 m.
    const float hills = 1.2f * std::sin(at.x / 9) * std::cos(at.y / 11) + 1 +
                        15 * SmoothStep(0, 1, (Length(at) - 45) / 80) * (1 + 0.45f * std::sin(at.y / 14 + at.x / 23));
    const float lake = SmoothStep(1, 0, Distance(at, kLake) / 36);
    // The last factor is 0 up to 4.8 m from the middle of the track and 1 from 16.8 m. It keeps
    // the ground under the track at exactly 0, the height that TrackPoint gives to riders and
    // props.
    return Lerp(hills, -4, lake * 1.7f) * SmoothStep(0, 1, (OffTrack(at) - kHalfTrack - 2) / 12);
}

void AddGround(Node& root) {
    // Heights belong to the corners of the cells and paint to the cells themselves, hence 513
    // samples but 512 splats a side. A cell is 0.5 m wide.
    auto data = std::make_shared<TerrainData>(kTerrainCells + 1, kTerrainCells, kTerrainSize);
    const auto placeOf = [](Vec2 cell) {
        return cell * (kTerrainSize.x / kTerrainCells) + Vec2{kTerrainCorner.x, kTerrainCorner.z};
    };
    for (int row = 0; row <= kTerrainCells; ++row) {
        for (int column = 0; column <= kTerrainCells; ++column) {
            const float height = GroundHeight(placeOf(Vec2(column, row)));
            // Samples are fractions of the terrain's 60 m, counted from its floor at -20: height 0
            // is stored as 20 / 60 = 0.33.
            data->SetSample(column, row, (height - kTerrainCorner.y) / kTerrainSize.y);
            // The last row and column have heights but no cell to paint.
            if (row == kTerrainCells || column == kTerrainCells) continue;
            const float track =
                InverseLerp(kHalfTrack + 0.8f, kHalfTrack - 0.8f, OffTrack(placeOf(Vec2(column, row) + 0.5f)));
            // Sand begins at height -0.5 and is full at -1. The ground by the track is at 0, so
            // track and shore never claim the same cell and the grass weight doesn't fall below 0.
            const float shore = InverseLerp(kWaterLevel + 0.7f, kWaterLevel + 0.2f, height);
            data->SetSplat(column, row, {1 - track - shore, shore, track, 0});
        }
    }

    Node& ground = root.AddChild("Ground", kTerrainCorner);
    // The terrain and its collider share the same data.
    ground.Add<TerrainCollider>(ground.Add<Terrain>().data = data);
    // The layers follow the order of the splat weights: grass, shore, track.
    TerrainPalette& layers = ground.Add<TerrainRenderer>().layers;
    layers[0] = {.color = Color::Hex(0x7CC84C), .patches = Color::Hex(0x5DB448), .steep = Color::Hex(0x6FAE4E)};
    layers[1] = {.color = Color::Hex(0xF0DDA4)};
    layers[2] = {.color = Color::Hex(0xD9A566), .facetVariation = 0.012f, .rimLead = 0.4f, .rim = Color::Hex(0xF5DDB0)};
    root.AddChild("Lake", {kLake.x, kWaterLevel, kLake.y}).Add<WaterSurface>().size = Vec2{80};
}

MeshPtr Pine() {
    MeshBuilder pine;
    // The trunk starts 1 m below the foot, so that no gap shows on a slope.
    pine.Paint(kWood).Cylinder(-kUp, kUp, 0.22f, 6).Paint(Color::Hex(0x2F9A58)).Speckle(0.05f);
    // Each cone starts below the tip of the last: the first spans 0.9 to 3.3 m, the second 2.1 to
    // 4.4 m.
    for (const float tier : {0.0f, 1.0f, 2.0f})
        pine.Cone(kUp * (0.9f + 1.2f * tier), kUp * (3.3f + 1.1f * tier), 1.6f - 0.35f * tier, 7);
    return pine.Build();
}

MeshPtr Oak(Color leaves, Random& random) {
    MeshBuilder oak;
    oak.Paint(kWood).Taper(-kUp, {0, 2.2f, 0}, 0.34f, 0.18f, 6).Paint(leaves).Speckle(0.05f);
    oak.Lump({0, 3.3f, 0}, {1.7f, 1.5f, 1.7f}, 0.12f, random, 1).Lump({1.1f, 2.5f, 0.4f}, Vec3{1}, 0.15f, random);
    return oak.Lump({-1, 2.6f, -0.5f}, Vec3{1.1f}, 0.15f, random).Build();
}

MeshPtr Flowers(Color petals, Random& random) {
    MeshBuilder tuft;
    for (int stem = 0; stem < 6; ++stem) {
        const Vec3 foot{random.Real(-0.2f, 0.2f), 0, random.Real(-0.2f, 0.2f)};
        const Vec3 tip = foot * 1.5f + kUp * random.Real(0.16f, 0.3f);
        tuft.Paint(Color::Hex(0x4FA83F)).Cone(foot, tip, 0.03f, 3);
        if (stem % 2 == 0) tuft.Paint(petals).Lump(tip, {0.06f, 0.04f, 0.06f}, 0.1f, random);
    }
    return tuft.Build();
}

void AddPlants(Node& root) {
    // The meshes and the places draw on one sequence, so an extra draw anywhere changes all the
    // plants after it.
    Random random(12);
    auto& batch = root.AddChild("Plants").Add<StaticBatch>();
    const auto strew = [&](const std::vector<MeshPtr>& meshes, int tries, float reach, const auto& mayStandAt) {
        for (int i = 0; i < tries; ++i) {
            // With a reach of 125, x runs from -162.5 to 75 and z from -75 to 162.5, which stays
            // inside the terrain. A larger reach could leave it.
            const Vec2 at = Vec2{random.Real(-1.3f, 0.6f), random.Real(-0.6f, 1.3f)} * reach;
            // Tries that fail are not repeated, so the number of tries is only an upper limit.
            // Ground below -0.5, the shore and the lake bed, stays bare.
            if (GroundHeight(at) < kWaterLevel + 0.7f || !mayStandAt(at)) continue;
            batch.Add({.mesh = random.Pick(meshes),
                       .transform = Compose({at.x, GroundHeight(at), at.y}, Euler(0, random.Real(0, 360), 0),
                                            Vec3{random.Real(0.8f, 1.4f)})});
        }
    };

    // The trees leave the view from the ramp to the lake open.
    const MeshPtr pine = Pine();
    strew({pine, pine, Oak(Color::Hex(0x63BE45), random), Oak(Color::Hex(0x94CF48), random)}, 1100, 125,
          [](Vec2 at) { return OffTrack(at) > 8 && Distance(at, kLake * 0.6f) > 27; });
    const MeshPtr rock = MeshBuilder().Paint(Color::Hex(0xB4B8BF)).Lump({}, {0.6f, 0.45f, 0.5f}, 0.25f, random).Build();
    const MeshPtr bush = MeshBuilder()
                             .Paint(Color::Hex(0x4DAE4A))
                             .Speckle(0.05f)
                             .Lump(kUp * 0.3f, {0.9f, 0.7f, 0.9f}, 0.15f, random, 1)
                             .Build();
    strew({rock, bush, bush}, 220, 60, [](Vec2 at) { return OffTrack(at) > 7; });
    strew({Flowers(kWhite, random), Flowers(kit::kGold, random), Flowers(Color::Hex(0xFF7FB0), random)}, 3200, 45,
          [](Vec2 at) { return OffTrack(at) > kHalfTrack + 0.4f; });
}

void AddBunting(MeshBuilder& mesh, Vec3 from, Vec3 to) {
    constexpr int kFlags = 8;
    // The line sags as a parabola, by 1.2 / 4 = 0.3 m halfway.
    const auto onLine = [&](float t) { return Lerp(from, to, t) - kUp * (1.2f * t * (1 - t)); };
    for (int flag = 0; flag < kFlags; ++flag) {
        const Vec3 a = onLine(float(flag) / kFlags), b = onLine(float(flag + 1) / kFlags),
                   tip = (a + b) / 2.0f - kUp * 0.36f;
        // Drawn in both windings, so that a flag is seen from either side.
        mesh.Paint(kFlagColors[flag % std::size(kFlagColors)]).Triangle(a, b, tip).Triangle(b, a, tip);
    }
}

void AddTrackside(Node& root) {
    constexpr float kPostGap = 3.5f;
    MeshBuilder mesh;
    const auto postAt = [](float z) { return TrackPoint(z) - kRight * (kHalfTrack + 1.2f); };
    for (float z = 5; z < 70; z += kPostGap) {
        mesh.Paint(kWhite).Cylinder(postAt(z), postAt(z) + kUp * 1.35f, 0.05f, 6, Cap::Round);
        AddBunting(mesh, postAt(z) + kUp * 1.3f, postAt(z + kPostGap) + kUp * 1.3f);
    }

    // The ramp's side view, with x along the ride: it climbs to 1 m and drops straight down at
    // 1.7.
    const std::vector<Vec2> kicker{{-1.8f, 0}, {-0.8f, 0.14f}, {0.2f, 0.4f}, {1, 0.72f},
                                   {1.5f, 1},  {1.7f, 1},      {1.7f, 0}};
    // This Push holds until the last Pop below, so the white side boards share the ramp's place
    // and turn. Their small offset keeps them clear of the orange faces.
    mesh.Push(TrackPoint(4.2f), Euler(0, TrackYaw(4.2f), 0)).Paint(kit::kOrange).Extrude(kicker, -1.2f, 1.2f);
    mesh.Mirrored(2, [&] { mesh.Push({0.01f, 0.02f, 0}).Paint(kWhite).Extrude(kicker, 1.2f, 1.32f).Pop(); }).Pop();
    root.AddChild("Trackside").Add<MeshRenderer>(mesh.Build());
}

void AddFinishArch(Node& root) {
    constexpr float kHalfSpan = kHalfTrack + 0.7f, kSquare = 0.35f;
    // Less 90 degrees, so that the node's x runs across the track, as the mirrored posts and the
    // beam need.
    Node& finish = root.AddChild("Finish", TrackPoint(kArchZ), Euler(0, TrackYaw(kArchZ) - 90, 0));
    MeshBuilder arch;
    arch.Paint(kWhite).Mirrored(0, [&] { arch.BevelledBox({kHalfSpan, 1.8f, 0}, {0.5f, 3.6f, 0.5f}, 0.08f); });
    arch.Paint(kit::kRed).BevelledBox({0, 4, 0}, {2 * kHalfSpan + 1, 1.2f, 0.7f}, 0.12f);
    // Two rows of 16 squares: 16 * 0.35 = 5.6 m, just the width of the track. Changing kHalfTrack
    // calls for a new count or size.
    for (int square = 0; square < 32; ++square) {
        const int across = square / 2, along = square % 2;
        arch.Paint((across + along) % 2 == 0 ? kWhite : kit::kNavy)
            .Box({(float(across) - 7.5f) * kSquare, 0, float(along) * kSquare}, {kSquare, 0.04f, kSquare});
    }
    finish.Add<MeshRenderer>(arch.Build());

    auto& text = finish.AddChild("Text", {0, 4, -0.5f}).Add<TextRenderer>();
    text.text = "FINISH";
    text.outline = text.depth = 0.06f;
}

void AddWindmill(Node& root, Vec2 at) {
    MeshBuilder mill;
    mill.Paint(Color::Hex(0xFFF4DF))
        .Taper(-kUp * 2.0f, kUp * 9.0f, 3, 1.8f, 8)
        .Paint(kit::kRed)
        .Cone(kUp * 9.0f, kUp * 12.0f, 2.4f, 8);
    // Four sails from 25 degrees on, set at z = -2.6 to clear the roof's radius of 2.4.
    for (float angle = 25; angle < 360; angle += 90) {
        mill.Push({0, 8.6f, -2.6f}, Euler(0, 0, angle)).Paint(kWood).Box({0, 3.3f, 0}, {0.25f, 6.6f, 0.2f});
        mill.Paint(kWhite).Box({0.75f, 4, 0}, {1.3f, 4.8f, 0.1f}).Pop();
    }
    root.AddChild("Windmill", {at.x, GroundHeight(at), at.y}, Euler(0, -30, 0)).Add<MeshRenderer>(mill.Build());
}

}  // namespace

Vec3 TrackPoint(float z) {
    // A cosine bend on flat ground: x is 0 at z = 0 and -32 near z = 63.
    return {16 * std::cos(z / 20) - 16, 0, z};
}

float TrackYaw(float z) {
    // From the point behind to the one ahead, as riders head towards smaller z. At z = 0 the way
    // is (0, 0, -1) and the yaw 90, which turns a model's +x along the ride.
    const Vec3 way = TrackPoint(z - 0.5f) - TrackPoint(z + 0.5f);
    return std::atan2(-way.z, way.x) * kRadToDeg;
}

void BuildTitleValley(Node& root) {
    Environment& daylight = AddDaylight(root, {48, -20, 0});
    daylight.fog = {.start = 40, .end = 260};
    AddGround(root);
    AddPlants(root);
    AddTrackside(root);
    AddFinishArch(root);
    AddWindmill(root, {-58, 52});
}

}  // namespace fw::bake
