/*
 * Builds a small bicycle course in code, so tests have a full scene without asset files. One sine
 * curve defines the track, and the ground height, the painted strip, the trees, the riders and the
 * finish are all placed from it, so a change to the curve moves them together. Headings are fixed
 * angles, however, and would need adjusting by hand. Random choices come from a fixed seed, which
 * keeps the scene alike from run to run.
 */
#include "engine/render/sample_course.h"

#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/static_batch.h"
#include "engine/render/text_renderer.h"
#include "engine/render/water_surface.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

constexpr Vec3 kTerrainSize{256, 60, 256};
// Centres the terrain on the origin and lets its heights run from -20 to 40.
constexpr Vec3 kTerrainCorner{-128, -20, -128};
constexpr Color kOrange = Color::Hex(0xFF8A1F);

float TrackZ(float x) {
    return 10 * std::sin(x / 22);
}
float OffTrack(float x, float z) {
    // Measured along z and not at right angles to the track. Where the track is steepest, with a
    // slope of 10 / 22, the true distance is about 9 percent shorter.
    return std::abs(z - TrackZ(x));
}

float GroundHeight(float x, float z) {
    // The waves cancel the 3 at worst, so the hills do not go below 0, and only the lake reaches
    // under the water. At x 0, z 30 the height is 3 + 0 + 30 / 12 = 5.5.
    const float hills = 3 + 3 * std::sin(x / 13) * std::cos(z / 11) + std::abs(z) / 12;
    // 1 at the lake's centre, falling to 0 at a distance of 22. The factor 1.5 below makes the bed
    // reach -7 where this is still 2/3, well before the centre.
    const float lake = SmoothStep(1, 0, Distance(Vec2(x, z), Vec2(20, -18)) / 22);
    // The last factor is 0 up to 5 from the track and 1 from 19 on. It flattens the track to
    // height 0, which is why riders and finish can be placed at height 0 without asking for the
    // ground.
    return Lerp(hills, -7, lake * 1.5f) * SmoothStep(0, 1, (OffTrack(x, z) - 5) / 14);
}

void AddGround(Node& root) {
    Node& ground = root.AddChild("Ground", kTerrainCorner);
    // The assignment hands on the data it stores, so the terrain and its collider share one set of
    // heights.
    ground.Add<TerrainCollider>(ground.Add<Terrain>().data = SampleTerrain());
    TerrainPalette& layers = ground.Add<TerrainRenderer>().layers;
    // The indices match the weights that SampleTerrain paints: 0 for the meadow and 2 for the
    // track. Layers 1 and 3 get no weight there.
    layers[0] = {.color = Color::Hex(0x7CC84C), .patches = Color::Hex(0x58B048), .steep = Color::Hex(0x8FA05A)};
    layers[2] = {.color = Color::Hex(0xD9A566), .facetVariation = 0.012f, .rimLead = 0.5f, .rim = Color::Hex(0xF5DDB0)};
    root.AddChild("Water", {0, -0.8f, 0}).Add<WaterSurface>().size = Vec2{400};
}

void AddForest(Node& root) {
    // The lumps below draw from the same generator as the placement, so changing a mesh can also
    // move the whole forest.
    Random random(3);
    MeshBuilder pine, oak, rock;
    pine.Paint(Color::Hex(0x8A5A35)).Cylinder({}, kUp, 0.22f, 5, Cap::None).Paint(Color::Hex(0x2F9A58)).Speckle(0.05f);
    pine.Cone({0, 0.9f, 0}, {0, 3.6f, 0}, 1.4f, 7).Cone({0, 2.4f, 0}, {0, 5, 0}, 1, 7);
    oak.Paint(Color::Hex(0x8A5A35)).Taper({}, {0, 2, 0}, 0.3f, 0.18f, 5, Cap::None);
    oak.Paint(Color::Hex(0x63BE45)).Speckle(0.05f).Lump({0, 3, 0}, {1.8f, 1.6f, 1.8f}, 0.15f, random);
    rock.Paint(Color::Hex(0xA9AEB5)).Lump({}, {0.7f, 0.5f, 0.6f}, 0.25f, random);
    const MeshPtr meshes[] = {pine.Build(), oak.Build(), rock.Build()};

    auto& batch = root.AddChild("Forest").Add<StaticBatch>();
    for (int i = 0; i < 1200; ++i) {
        const float x = random.Real(-125, 125), z = random.Real(-70, 70);
        // Keeps the track and the lake free; -0.5 is a little above the water at -0.8. A skipped
        // try still uses up its index, so fewer than 1200 props are placed.
        if (OffTrack(x, z) < 6 || GroundHeight(x, z) < -0.5f) continue;
        // The index picks the mesh in turn, and the rocks, at remainder 2, get a draw distance of
        // 60. Every fourth index waits for the Medium preset; as 3 and 4 share no factor, this
        // thins all three kinds evenly. Sinking each prop by 0.1 hides gaps below it on slopes.
        batch.Add({.mesh = meshes[i % 3],
                   .transform = Compose({x, GroundHeight(x, z) - 0.1f, z}, Euler(0, random.Real(0, 360), 0),
                                        Vec3{random.Real(0.8f, 1.3f)}),
                   .drawDistance = i % 3 == 2 ? 60.0f : 0.0f,
                   .lowestPreset = i % 4 == 0 ? GraphicsPreset::Medium : GraphicsPreset::Low});
    }
}

void AddRider(Node& root, float x, float offset, Color color) {
    MeshBuilder model;
    model.Smooth();
    // The model rides towards +x, so the wheels turn around z. A ring of 0.3 plus a tube of 0.05
    // equals the hub height of 0.35, which puts the tyres on the ground at 0.
    for (float wheel : {-0.55f, 0.55f})
        model.Paint(Color::Hex(0x2B2F3A)).Torus({wheel, 0.35f, 0}, kForward, 0.3f, 0.05f, 20);
    model.Paint(kWhite).Tube({{-0.55f, 0.35f, 0}, {-0.2f, 0.8f, 0}, {0.4f, 0.85f, 0}, {0.55f, 0.35f, 0}}, 0.03f);
    model.Paint(color).Sphere({0.2f, 1.68f, 0}, 0.22f, 16).Capsule({-0.2f, 0.95f, 0}, {0.1f, 1.42f, 0}, 0.08f);
    // One leg and one arm are modelled on the +z side, and the mirror along axis 2 adds the other
    // pair.
    model.Mirrored(2, [&] {
        model.Tube(SmoothPath({{-0.2f, 0.95f, 0.04f}, {0.15f, 0.75f, 0.16f}, {0, 0.3f, 0.14f}}), 0.055f, 8, Cap::Round);
        model.Tube(SmoothPath({{0.08f, 1.38f, 0}, {0.2f, 1.15f, 0.25f}, {0.42f, 1, 0.25f}}), 0.05f, 8, Cap::Round);
    });
    // Near x 0 the track climbs in z with a slope of 10 / 22, about 24 degrees, and the turn
    // points the rider along it. The offset moves the rider sideways and must stay within the flat
    // 5.
    Node& rider = root.AddChild("Rider", {x, 0, TrackZ(x) + offset}, Euler(0, -24, 0));
    rider.Add<MeshRenderer>(model.Build(), MakeMaterial({.gloss = 0.6f}));
    rider.Add<BlobShadow>();

    // Sits behind the rear wheel and blows backwards, since the model faces +x.
    ParticleSystem& dust = AddParticles(rider.AddChild("Dust", {-0.7f, 0.1f, 0}));
    dust.rate = 14;
    dust.direction = {-1, 0.3f, 0};
    dust.startSpeed = {1, 2};
    dust.sizeOverLife = {0.6f, 2.2f};
    dust.startColor = Color::Hex(0xFFF0D8, 0.6f);
}

void AddFinish(Node& root) {
    // At x 12 the track runs about 21 degrees off the x axis, so turning the arch by 70 sets its
    // opening roughly across it.
    Node& finish = root.AddChild("Finish", {12, 0, TrackZ(12)}, Euler(0, 70, 0));
    MeshBuilder arch;
    // The posts are 4.4 high around a centre at 2.2, so they stand on the ground. The beam starts
    // at 4.7 - 0.7 = 4, below their tops, and leaves no gap.
    arch.Paint(kWhite).Mirrored(0, [&] { arch.BevelledBox({4.6f, 2.2f, 0}, {0.6f, 4.4f, 0.6f}, 0.1f); });
    arch.Paint(kOrange).BevelledBox({0, 4.7f, 0}, {10.4f, 1.4f, 0.8f}, 0.15f);
    arch.Wedge({2, 0.4f, -4}, {3, 0.8f, 2}, Euler(0, -90, 0));
    // Push moves the origin to where the star belongs, and Pop has to follow so that later parts
    // are not shifted as well.
    arch.Paint(Color::Hex(0xFFD23F)).Push({-2, 1.5f, -3}).Extrude(StarOutline(5, 0.6f, 0.28f), -0.1f, 0.1f).Pop();
    finish.Add<MeshRenderer>(arch.Build());

    // The beam is 0.8 deep and its front lies at -0.4, so the text at -0.6 stands clear of it.
    auto& text = finish.AddChild("Text", {0, 4.7f, -0.6f}).Add<TextRenderer>();
    text.text = "FINISH";
    text.size = 1.1f;
    text.outline = 0.05f;
    text.depth = 0.1f;

    ParticleSystem& confetti =
        AddParticles(finish.AddChild("Confetti", {0, 5.5f, 0}), ParticleRenderer::Shape::Confetti);
    confetti.burst = 120;
    confetti.startSpeed = {3, 8};
    confetti.coneAngle = 70;
    confetti.startLifetime = 2;
    confetti.gravity = {0, -4, 0};
    confetti.drag = 1.5f;
    confetti.spin = {-400, 400};
    confetti.palette = {kOrange, Color::Hex(0xFF4D6D), Color::Hex(0xFFD23F), Color::Hex(0x7B61FF)};
}

}  // namespace

std::shared_ptr<TerrainData> SampleTerrain() {
    // Heights lie on the corners of the grid and paint on its cells, so 256 cells a side need 257
    // heights, one per metre.
    auto data = std::make_shared<TerrainData>(257, 256, kTerrainSize);
    for (int row = 0; row <= 256; ++row) {
        for (int column = 0; column <= 256; ++column) {
            const float x = float(column) + kTerrainCorner.x, z = float(row) + kTerrainCorner.z;
            // Samples are stored as fractions of the terrain's height: ground at 0 becomes (0 +
            // 20) / 60, about 0.33.
            data->SetSample(column, row, (GroundHeight(x, z) - kTerrainCorner.y) / kTerrainSize.y);
            // Taken at the middle of the cell, half a metre on from its corner. The result is 1
            // within 2.5 of the track and 0 from 5.5 on; at a distance of 4 both layers get half.
            const float track = InverseLerp(5.5f, 2.5f, OffTrack(x + 0.5f, z + 0.5f));
            // The last row and column are corners without a cell. The two weights add up to 1.
            if (row < 256 && column < 256) data->SetSplat(column, row, {1 - track, 0, track, 0});
        }
    }
    return data;
}

// Everything is added below the given node, including the camera that is returned, so the
// reference is good only as long as that node keeps its children.
Camera& BuildSampleCourse(Node& root) {
    AddDaylight(root);
    AddGround(root);
    AddForest(root);
    AddFinish(root);
    AddRider(root, -3, -1.5f, Color::Hex(0xE63946));
    AddRider(root, -1, 1.5f, Color::Hex(0x2B6CF6));
    AddRider(root, 2, -0.5f, Color::Hex(0x23262F));
    AddRider(root, 5, 2, Color::Hex(0x9B5DE5));

    Node& eye = root.AddChild("Camera", {-8.5f, 4, -6.5f});
    eye.LookAt({4, 1.5f, -1});
    return eye.Add<Camera>();
}

}  // namespace fw
