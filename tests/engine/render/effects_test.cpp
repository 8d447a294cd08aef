/*
 * Exercises particles, trails, debug lines, skinned bodies, static batches and the overlay by
 * stepping the engine with ticks and then reading their state, so no picture is drawn. Where only
 * the outcome on screen matters, a draw queue is built from the fixture's camera and its indices
 * are counted as triangles. The camera stands at the origin and the tests place what should be
 * seen at positive z. Effects hang on one shared node, and each test sets it up before the first
 * tick.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/draw_queue.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/static_batch.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"

namespace fw {
namespace {

class Effects : public EngineTest {
protected:
    /// The triangles that a camera at the origin would draw.
    int VisibleTriangles(int* calls = nullptr) const {
        // View and queue are built afresh on each call, so a count reflects the scene, preset and
        // layer mask at that moment. Both lists are summed because trails and the like may be
        // blended while boxes are solid.
        const View view(camera, 1);
        const DrawQueue queue(view);
        uint32_t indices = 0;
        for (const auto* items : {&queue.Solid(), &queue.Blended()})
            for (const DrawItem& item : *items) indices += item.indexCount;
        if (calls) *calls = int(queue.Solid().size() + queue.Blended().size());
        return int(indices / 3);
    }

    Node& node = GetScene().AddNode("Effect");
    Camera& camera = GetScene().AddNode("Camera").Add<Camera>();
};

TEST_F(Effects, ParticlesBurstEmitAndEndWithoutTouchingTheGamesRandomStream) {
    // A copy of the game's generator. If the particles drew even one number from the original, the
    // two would differ at the last line.
    Random untouched = GameRandom();
    const Handle<ParticleSystem> system = AddParticles(node);
    system->burst = 5;
    system->rate = 30;
    system->looping = false;
    system->duration = 0.49f;
    system->destroyWhenFinished = true;
    Tick(40);
    // The burst gives 5 and the rate gives 15: 0.49 seconds at 30 per second is 14.7, which comes
    // out as 15 whole particles.
    EXPECT_EQ(system->Particles().size(), 20u);

    // With time stopped, 200 more ticks must neither age the system nor destroy it. The handle is
    // tested before it is used, since it turns empty once the system is gone.
    Time::SetScale(0);
    Tick(200);
    ASSERT_TRUE(system);
    EXPECT_TRUE(system->IsPlaying());
    Time::SetScale(1);
    Tick(60);
    EXPECT_FALSE(system);
    EXPECT_EQ(GameRandom().Next(), untouched.Next());
}

TEST_F(Effects, ParticlesAdvancedByHandObeyTheSwitchAndTheLimit) {
    node.SetPosition({10, 0, 0});
    auto& system = node.Add<ParticleSystem>();
    system.advancedByHand = true;
    system.emissionEnabled = false;
    system.rate = 100;
    system.maxParticles = 3;
    system.coneAngle = 0;
    // At a rate of 100 this step would emit about 10 particles, so an empty list shows that the
    // switch holds them back.
    system.Advance(0.1f);
    EXPECT_TRUE(system.Particles().empty());

    // Emit works although emission is off, but the limit cuts 10 down to 3. The five ticks must
    // not move them: only the 0.75 seconds given by hand may count, which lifts them 0.75 from the
    // node. The cone angle of 0 rules out sideways drift.
    system.Emit(10);
    Tick(5);
    system.Advance(0.75f);
    ASSERT_EQ(system.Particles().size(), 3u);
    EXPECT_LT(Distance(system.Particles()[0].position, Vec3(10, 0.75f, 0)), 0.001f);
    EXPECT_FLOAT_EQ(system.CurrentColor(system.Particles()[0]).a, 0.5f);

    system.sheet = {.enabled = true, .tilesX = 4, .tilesY = 2};
    // The sheet has 4 * 2 = 8 tiles and 0.6 * 8 = 4.8, so tile 4 is shown: the first column of the
    // second row, hence x 0 and y 0.5.
    EXPECT_EQ(system.sheet.Uv(0.6f), (Rect{0, 0.5f, 0.25f, 0.5f}));
}

TEST_F(Effects, TrailsAndDebugLinesFadeAway) {
    node.Add<TrailRenderer>().time = 0.5f;
    for (int i = 0; i < 4; ++i) {
        node.SetPosition({float(i), 0, 10});
        Tick();
    }
    Service<DebugLines>().enabled = true;
    DrawDebugLine({0, 1, 5}, {1, 1, 5});
    // Four positions make three trail segments of two triangles each, and the debug line adds two
    // more.
    EXPECT_EQ(VisibleTriangles(), 3 * 2 + 2);
    RunFor(1);
    EXPECT_EQ(VisibleTriangles(), 0);
}

TEST_F(Effects, RiggedBodyFollowsItsBones) {
    node.SetPosition({5, 0, 0});
    Node& root = node.AddChild("Root");
    Node& elbow = root.AddChild("Elbow", kUp);
    MeshBuilder arm;
    arm.Bone(1).Triangle({0, 2, 0}, {0, 2, 1}, {0, 0, 1});
    // The first argument is the vertex to start from, so vertex 0 stays wholly on bone 1. Vertex 1
    // has height 2 and gets 2 / 4 = 0.5 of each bone; vertex 2 has height 0 and stays on bone 0.
    arm.Weigh(1, [](Vec3 position) { return BoneWeight{0, 1, position.y / 4}; });
    auto& body = node.Add<SkinnedMeshRenderer>(arm.Build());
    body.BindBones({&root, &elbow});

    elbow.SetLocalEulerAngles({0, 0, 90});
    const Mesh posed = body.Posed();
    // The elbow sits at (5, 1, 0), so its quarter turn takes (5, 2, 0) to (4, 1, 0). Vertex 1
    // lands halfway between the unturned (5, 2, 1) and the turned (4, 1, 1). Vertex 2 does not
    // move.
    const Vec3 expected[] = {{4, 1, 0}, {4.5f, 1.5f, 1}, {5, 0, 1}};
    for (size_t i = 0; i < 3; ++i) EXPECT_LT(Distance(posed.vertices[i].position, expected[i]), 0.001f) << i;
}

TEST_F(Effects, BatchMergesPropsAndLeavesOutWhatCannotBeSeen) {
    const MeshPtr box = MeshBuilder().Box({}, Vec3{1}).Build();
    auto& batch = node.Add<StaticBatch>();
    for (int i = 0; i < 5; ++i) node.AddChild("Crate", {float(i), 0, 10}).Add<MeshRenderer>(box);
    batch.Absorb(node);
    // Four props, each with its own reason to differ: one behind the camera, one at 50 with a draw
    // distance of 30, one kept for the High preset, and one far enough away to be shown by its
    // two-triangle panel.
    batch.Add({.mesh = box, .transform = Compose({0, 0, -30})});
    batch.Add({.mesh = box, .transform = Compose({0, 0, 50}), .drawDistance = 30});
    batch.Add({.mesh = box, .transform = Compose({0, 0, 10}), .lowestPreset = GraphicsPreset::High});
    batch.Add({.mesh = box, .transform = Compose({0, 0, 150}), .farMesh = MeshBuilder().Panel({}, Vec2{1}).Build()});

    int calls = 0;
    EXPECT_EQ(VisibleTriangles(&calls), 5 * 12 + 2);
    // The five crates go out as a single call and the far panel as another. Crates still drawn by
    // their own renderers would raise both counts.
    EXPECT_EQ(calls, 2);
    Graphics().SetPreset(GraphicsPreset::High);
    EXPECT_EQ(VisibleTriangles(), 6 * 12 + 2);
    camera.layerMask = 1 << 3;
    EXPECT_EQ(VisibleTriangles(), 0);
}

TEST_F(Effects, OverlayButtonAnswersOneClickWithoutAnythingBeingDrawn) {
    Overlay& overlay = Service<Overlay>();
    int clicks = 0;
    const auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // The window is declared again before each tick, and its callback adds 1 whenever the
            // button reports a click.
            overlay.Window(1, {100, 100, 200, 40}, "Test", [&] { clicks += overlay.Button("Go"); });
            Tick();
        }
    };
    // The window is placed from the top of the screen while fingers are measured from the bottom,
    // hence the subtraction from the height of 720.
    const Vec2 onButton{200, 720 - 150};
    run(3);
    // Press and release arrive together before the next tick. Such a short tap must neither be
    // lost nor be counted again in the ticks that follow.
    GetInput().Push(FingerEvent{.phase = TouchPhase::Began, .position = onButton});
    GetInput().Push(FingerEvent{.phase = TouchPhase::Ended, .position = onButton});
    run(5);
    EXPECT_EQ(clicks, 1);

    DrawList list;
    // No window was declared for this tick, so nothing of the earlier ones may be left to paint.
    Tick();
    overlay.Paint(list);
    EXPECT_TRUE(list.Batches().empty());
}

}  // namespace
}  // namespace fw
