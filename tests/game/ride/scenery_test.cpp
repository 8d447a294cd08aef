/*
 * Checks the props beside the track one at a time, with no race and no rider: scrolling posters,
 * arrows, moving objects, mood areas, water, breakables, cars and the terrain tools. A test builds
 * its nodes with NewNode, sets the fields by hand and lets time pass with Tick or RunFor. Contacts
 * are not simulated; the trigger handlers are called directly with a collider, often twice in a
 * row to show what a repeated contact does. The terrain tests start from NewGenerator, whose flat
 * height data they read back sample by sample.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_test.h"
#include "game/ride/breakable.h"
#include "game/ride/car.h"
#include "game/ride/checkpoint.h"
#include "game/ride/level_tools.h"
#include "game/ride/mood_area.h"
#include "game/ride/moving_scenery.h"
#include "game/ride/signs.h"
#include "game/ride/water.h"

namespace fw {
namespace {

// Holds only static builders, so the tests share no state beyond the scene they add to.
class SceneryTest : public GameTest {
protected:
    static Node& NewNode(std::string name = "Prop") { return GetScene().AddNode(std::move(name)); }

    /// Flat, with one sample to the metre.
    static EditorTerrainModifyAllChildren& NewGenerator() {
        Node& node = NewNode("Terrain");
        // Centres the 32 m terrain on the origin: sample (16, 16) lies at world x = 0, z = 0.
        node.SetPosition({-16, 0, -16});
        auto& generator = node.Add<EditorTerrainModifyAllChildren>();
        // Two separate height maps, one to modify and one to keep. The Terrain starts out showing
        // the original.
        for (auto* data : {&generator.terrainData, &generator.origTerrainData})
            *data = std::make_shared<TerrainData>(33, 1, Vec3{32, 60, 32});
        node.Add<Terrain>().data = generator.origTerrainData;
        return generator;
    }
};

// Two rows of three columns make six cells, so the offset steps by 1/3 across and 1/2 down, and
// the sixth step is back at {0, 0}.
TEST_F(SceneryTest, BannersAndBoardsScrollTheirTextures) {
    const MaterialPtr poster = MakeMaterial(), strip = MakeMaterial();
    auto& banner = NewNode().Add<MeshRenderer>(nullptr, poster).GetNode().Add<AdvertBanner>();
    banner.rows = 2;
    banner.columns = 3;
    banner.timeBetweenScroll = 1;
    NewNode().Add<MeshRenderer>(nullptr, strip).GetNode().Add<Bande>();

    // Keeps the looks off the whole seconds on which a step could fall: they come at 1.8, 2.8 and
    // so on up to 6.8 s.
    RunFor(0.8f);
    const struct {
        Vec2 poster;
        float strip;
    } eachSecond[] = {{{1 / 3.0f, 0}, 0.5f},     {{2 / 3.0f, 0}, 0.5f}, {{0, 0.5f}, 0.5f},
                      {{1 / 3.0f, 0.5f}, 0.25f}, {{2 / 3.0f, 0.5f}, 0}, {{0, 0}, 0}};
    // The poster jumps from cell to cell and can be compared exactly. The strip slides, so it gets
    // a tolerance: it rests at 0.5, is about halfway at 4.8 s and has reached 0 by 5.8 s.
    for (const auto& expected : eachSecond) {
        RunFor(1);
        EXPECT_EQ(poster->textureOffset, expected.poster);
        EXPECT_NEAR(strip->textureOffset.y, expected.strip, 0.06f);
    }
}

TEST_F(SceneryTest, ArrowsShowBetweenTwoGatesInEveryLap) {
    auto& chase = NewNode().Add<ArrowAnimation>();
    auto& arrow = NewNode().Add<SpriteRenderer>();
    chase.arrows = {arrow};
    chase.activate = NewNode().Add<Checkpoint>();
    chase.deactivate = NewNode().Add<Checkpoint>();
    // The second lap shows that clearing both gates hides the arrow and arms it again, even after
    // the first lap left both checked.
    for (int lap = 0; lap < 2; ++lap) {
        chase.activate->isChecked = chase.deactivate->isChecked = false;
        Tick();
        EXPECT_FALSE(arrow.IsEnabled());
        chase.activate->isChecked = true;
        Tick();
        EXPECT_TRUE(arrow.IsEnabled());
        chase.deactivate->isChecked = true;
        Tick();
    }
}

// With an amplitude of 1 the prop peaks at 2 and comes back to 0, so the swing lies wholly above
// its starting height instead of around it.
TEST_F(SceneryTest, AMovingObjectRisesAboveItsPlaceOnly) {
    auto& prop = NewNode().Add<MovingObject>();
    prop.moveAmplitude = kUp;
    prop.moveSpeed = kUp * 3.0f;
    Tick(30);
    EXPECT_EQ(prop.GetNode().Position().y, 0) << "only a drawn frame needs the pose";
    // Without a collider the ticks only advance time; this call is what writes the position.
    GetScene().PoseForDrawing();
    EXPECT_NEAR(prop.GetNode().Position().y, 2, 0.01f);
    Tick(60);
    GetScene().PoseForDrawing();
    EXPECT_NEAR(prop.GetNode().Position().y, 0, 0.01f);
}

// The collider is the one difference from the test before: the same 30 ticks now move the node
// with no call to PoseForDrawing.
TEST_F(SceneryTest, AMovingObjectThatRidersCanTouchMovesWithTheTicks) {
    Node& node = NewNode();
    node.Add<BoxCollider>();
    auto& prop = node.Add<MovingObject>();
    prop.moveAmplitude = kUp;
    prop.moveSpeed = kUp * 3.0f;
    Tick(30);
    EXPECT_NEAR(node.Position().y, 2, 0.01f);
}

TEST_F(SceneryTest, AMoodEndsWithTheFirstExitOrWithItsScene) {
    auto& mood = NewNode().Add<MoodArea>();
    mood.audioSnapshot = AudioMixer::kTunnelSnapshot;
    auto& body = NewNode().Add<BoxCollider>();
    const auto& mixer = Service<AudioMixer>();

    mood.OnTriggerEnter(body);
    // Entries are not counted: after two of them a single exit still restores the default
    // snapshot.
    mood.OnTriggerEnter(body);
    EXPECT_EQ(mixer.TargetSnapshot(), "Tunnel");
    mood.OnTriggerExit(body);
    EXPECT_EQ(mixer.TargetSnapshot(), "Default");
    // The target changes at once but the level follows later: still 0 right after the exit, and
    // -80 when 0.6 s have passed.
    EXPECT_EQ(mixer.Parameter("reverbLevel"), 0);
    RunFor(0.6f);
    EXPECT_EQ(mixer.Parameter("reverbLevel"), -80);

    mood.OnTriggerEnter(body);
    // Takes the component with it, so the reference mood must not be used below. No time passes
    // before the level is read, which shows that this way out does not wait for a fade.
    mood.GetNode().DestroyNow();
    EXPECT_EQ(mixer.TargetSnapshot(), "Default");
    EXPECT_EQ(mixer.Parameter("reverbLevel"), -80);
}

// The splash takes x and z from the crate and its height from the water: a crate at {3, 1, 4}
// gives {3, 0, 4}.
TEST_F(SceneryTest, WaterSplashesAtItsSurfaceAndThenRests) {
    auto& water = NewNode().Add<Water>();
    water.templateWaterEffect = {"Splash", [](Node& node) {
                                     auto& splash = node.Add<WaterParticle>();
                                     splash.audioSplash = node.Add<AudioSource>();
                                     splash.particleSplashBig = node.Add<ParticleSystem>();
                                 }};
    auto& crate = NewNode().Add<BoxCollider>();
    crate.GetNode().SetPosition({3, 1, 4});
    water.OnTriggerEnter(crate);
    RunFor(1.4f);
    // A second entry while the first splash lives adds none. By 2.6 s after the first entry it is
    // gone, and only then does another entry make a new one.
    water.OnTriggerEnter(crate);
    ASSERT_EQ(GetScene().FindAll<WaterParticle>().size(), 1u);
    EXPECT_EQ(GetScene().Find<WaterParticle>()->GetNode().Position(), Vec3(3, 0, 4));
    RunFor(1.2f);
    EXPECT_FALSE(GetScene().Find<WaterParticle>());
    water.OnTriggerEnter(crate);
    EXPECT_TRUE(GetScene().Find<WaterParticle>());
}

TEST_F(SceneryTest, BreakablesBreakOnceAndShareTheirSound) {
    // Every call makes a prop with its own source, so a silent one cannot be explained by a source
    // that is still busy.
    const auto breakOne = [] {
        Node& node = NewNode();
        node.Add<MeshRenderer>();
        auto& source = node.Add<AudioSource>();
        source.clip = Sounds().Get("break");
        auto& collider = node.Add<BoxCollider>();
        auto& prop = node.Add<Breakable>();
        prop.templateFractured = {"Pieces", [](Node& pieces) { pieces.Add<RigidBody>(); }};
        prop.OnTriggerEnter(collider);
        // The repeated contact must not break it again. Six contacts on three props leave three
        // rigid bodies, one for each set of pieces.
        prop.OnTriggerEnter(collider);
        return source.IsPlaying();
    };
    EXPECT_TRUE(breakOne());
    // The second prop breaks 0.5 s after the first and stays silent; the third, 1.5 s after the
    // first, is heard again.
    RunFor(0.5f);
    EXPECT_FALSE(breakOne());
    RunFor(1);
    EXPECT_TRUE(breakOne());
    EXPECT_EQ(GetScene().FindAll<RigidBody>().size(), 3u);
}

// The twin is the van of the same name under CarsNonStatic. During the shake it is shown and
// tilted while the car's own renderer is off, and 95 ticks after the call the two have changed
// back.
TEST_F(SceneryTest, ACarsTwinStandsInWhileItShakes) {
    const auto addCar = [](Node& parent) -> Car& {
        Node& node = parent.AddChild("Van");
        node.AddChild("Body").Add<MeshRenderer>();
        return node.Add<Car>();
    };
    const Node& twin = addCar(NewNode("CarsNonStatic")).GetNode();
    Car& car = addCar(NewNode("Cars"));
    const auto& body = *car.GetNode().GetInChildren<MeshRenderer>();
    EXPECT_FALSE(addCar(NewNode("Cars")).nonStaticCopy);

    Tick();
    EXPECT_FALSE(twin.IsActive());
    car.Shake();
    Tick(10);
    EXPECT_TRUE(twin.IsActive() && !body.IsEnabled());
    EXPECT_GT(twin.EulerAngles().x, 1);
    Tick(85);
    EXPECT_TRUE(!twin.IsActive() && body.IsEnabled());
}

TEST_F(SceneryTest, AMarkerRaisesARidgeWithADitchAndTakesItBack) {
    auto& generator = NewGenerator();
    auto& marker = generator.GetNode().AddChild("Hill", {16, 0, 16}).Add<EditorTerrainModify>();
    marker.GetNode().SetLocalScale({9, 6, 5});
    marker.ditchWidth = 2;
    generator.CreateAll();
    EXPECT_FALSE(marker.OriginalTerrainActive());

    // Samples are fractions of the terrain's height of 60 m, hence the factor. The map is looked
    // up at each call, so later changes are seen.
    const auto metresAt = [&](int x, int z) { return generator.terrainData->Sample(x, z) * 60; };
    EXPECT_EQ(metresAt(16, 16), 0);
    // The ditch runs through the centre, which reads 0, and the ridge stands beside it: 4.8 *
    // 0.779 is about 3.74 m here and 5.1 * 0.368 about 1.88 m at the next point.
    EXPECT_NEAR(metresAt(17, 16), 6 * 0.8f * std::exp(-0.25f), 1e-4f);
    EXPECT_NEAR(metresAt(18, 14), 6 * 0.85f * std::exp(-1.0f), 1e-4f);
    marker.Flatten();
    EXPECT_EQ(metresAt(17, 16), 0);
}

TEST_F(SceneryTest, TheGeneratorBakesGeometryAndSmoothsIt) {
    auto& generator = NewGenerator();
    // The box is 18 m high around y = 0, so its top is at 9 m, and at 0.9 m wide it is narrower
    // than the sample spacing. One 9 m sample averaged over nine gives the 1 m expected below.
    generator.terrainObjects = NewNode().Add<BoxCollider>(Vec3{0.9f, 18, 0.9f}, Vec3{-0.48f, 0, -0.48f}).GetNode();
    generator.postSmoothIterations = 1;
    generator.Generate(false);
    EXPECT_FALSE(generator.terrainObjects->IsActive());
    EXPECT_NEAR(generator.origTerrainData->Sample(16, 16) * 60, 1, 0.01f);
    EXPECT_NEAR(generator.origTerrainData->Sample(18, 16) * 60, 1, 0.01f);
    // Smoothing once must not spread the height any farther than this.
    EXPECT_EQ(generator.origTerrainData->Sample(17, 17), 0);
}

}  // namespace
}  // namespace fw
