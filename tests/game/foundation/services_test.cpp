/*
 * Exercises the game's long-lived services through their public calls: how a singleton is found,
 * made and torn down, the order in which the framework boots, and what audio, input, quality,
 * camera and overlays do once awake. A service comes to life on its first Instance() or
 * Initialize(), so a test controls the order by what it calls first. Input, screen and time are
 * fed in by hand, and Tick or RunFor then lets the services take them up. A restart begins a new
 * run, after which a service has to be fetched again through Instance().
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/core/data_file.h"
#include "engine/core/type_name.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_settings.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/debug_overlays.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_build_settings.h"
#include "game/foundation/game_engine_camera.h"
#include "game/foundation/game_engine_device.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_quality.h"
#include "game/foundation/game_engine_storage.h"
#include "game/game_test.h"

namespace fw {
namespace {

using SingletonTest = EngineTest;
using FrameworkTest = GameTest;
using Level = GameEngineQuality::QualityLevel;

// Names a template, so that the tests can tell a Probe built from it apart from one put on a bare
// node.
struct Probe : GameEngineSingleton<Probe> {
    static constexpr TemplateAttribute kTemplate{"Stored"};

    // Instance() has to know the object already while it is being created; a lookup that missed it
    // here could make a second Probe.
    void OnCreate() override { seenWhileCreated = Instance(); }

    Probe* seenWhileCreated = nullptr;
};

// Opts out of outliving scene loads, while Probe leaves that flag at its default.
struct Passing : GameEngineSingleton<Passing> {
    static constexpr bool kSceneLoadShouldDestroyInstance = true;
};

TEST_F(SingletonTest, FindsItsHomeInOrder) {
    // IsAwake only asks; unlike Instance() it must not bring the service into being.
    EXPECT_FALSE(Probe::IsAwake());
    // Nothing is registered as "Stored" yet, so the node is made bare and named after the type.
    EXPECT_EQ(Probe::Instance()->GetNode().name, "Probe");
    // Removes the node within the same frame, so that the next Instance() has to search again.
    Probe::Instance()->GetNode().DestroyNow();

    Templates().Register("Stored", [](Node& root) { root.Add<Probe>(); });
    EXPECT_EQ(Probe::Instance()->GetNode().name, "Stored(Clone)");
    EXPECT_EQ(Probe::Instance()->seenWhileCreated, Probe::Instance());
    Probe::Instance()->GetNode().DestroyNow();

    // This node carries no Probe, only the expected name. It still wins over the registered
    // template: Instance() puts the component on it instead of making another clone.
    const Node& named = GetScene().AddNode("Probe(Clone)");
    EXPECT_EQ(&Probe::Instance()->GetNode(), &named);
}

TEST_F(SingletonTest, OutlastsScenesUnlessToldOtherwise) {
    Probe::Initialize();
    Passing::Initialize();
    GetScene().Register("Next", [](Node&) {});
    GetScene().Load("Next");
    // Gives the requested load a frame to take effect before the services are looked at.
    Tick();
    EXPECT_TRUE(Probe::IsAwake());
    EXPECT_FALSE(Passing::IsAwake());
}

// The first lookup that meets both instances throws and logs; the next one settles on the instance
// added first, and the log count stays at one.
TEST_F(SingletonTest, TwoInstancesThrowOnce) {
    const Passing& first = GetScene().AddNode("a").Add<Passing>();
    GetScene().AddNode("b").Add<Passing>();
    EXPECT_THROW(Passing::Instance(), std::logic_error);
    EXPECT_EQ(Passing::Instance(), &first);
    EXPECT_EQ(log.Count("Singleton: there are 2 of Passing"), 1);
}

TEST_F(SingletonTest, ServesTheSceneUntilTheEndAndIsNotMadeAgain) {
    // Notes, at the moment of its own destruction, whether Probe could still be had.
    struct Leaver : Component {
        explicit Leaver(bool& wasServed) : wasServed(wasServed) {}
        void OnDestroy() override { wasServed = Probe::Instance() != nullptr; }

        // Refers to a flag in the test body, which can still be read once the component is gone.
        bool& wasServed;
    };
    // Both flags start as the opposite of what is expected, so a Leaver that is never destroyed
    // fails the test too.
    bool sceneWasServed = false;
    bool olderServiceWasServed = true;
    GetScene().AddNode("Menu").Add<Leaver>(sceneWasServed);
    // This node is kept across scenes and is older than Probe. When its turn comes at shutdown,
    // Instance() has to return null and warn rather than make a new Probe.
    GetScene().AddNode("Older service").Add<Leaver>(olderServiceWasServed).GetNode().KeepAcrossScenes();
    Probe::Initialize();

    RestartRuntime();
    EXPECT_TRUE(sceneWasServed);
    EXPECT_FALSE(olderServiceWasServed);
    EXPECT_TRUE(log.Contains("requested Instance while terminating Probe"));
    EXPECT_NE(Probe::Instance(), nullptr) << "a new run starts afresh";
}

TEST_F(FrameworkTest, BootsItsServicesInOrder) {
    GameEngine::Initialize();
    // The profile brings the items, whose chat packs read the storage, which needs the cipher; the configuration
    // asks the device.
    const std::vector<std::string> expected{"GameEngine",          "GameProfile",          "Items",
                                            "GameEngineStorage",   "GameEngineCrypt",      "GameEngineAnalytics",
                                            "GameEngineAppConfig", "GameEngineDevice",     "GameEngineQuality",
                                            "GameEngineAds",       "GameEngineGameCenter", "GameEngineNewsfeed",
                                            "GameEngineAudio",     "GameEngineInput",      "GameEngineRecord"};
    std::vector<std::string> booted;
    // The dereferenced pointer makes typeid yield the concrete service, not the base. Comparing
    // whole vectors then catches a missing or an extra service as well as a wrong order.
    for (const Component* service : GetScene().FindAll<GameEngineSingletonBase>())
        booted.push_back(TypeName(typeid(*service)));
    EXPECT_EQ(booted, expected);
}

TEST_F(FrameworkTest, WithoutAConfigurationTheBootStopsWithAFailure) {
    // Differs from the "desktop" configuration only in its capital letter, so the names are
    // matched by case.
    RestartAs("Desktop");
    GameEngine::Initialize();
    EXPECT_TRUE(log.Contains("No configuration active or missing. Built with: 'Desktop'"));
    EXPECT_TRUE(Runtime::Current().IsQuitRequested());
    EXPECT_NE(Runtime::Current().ExitStatus(), 0);
    // The storage sleeping on shows that the boot stopped before reaching it, rather than carrying
    // on after the quit request.
    EXPECT_FALSE(GameEngineStorage::IsAwake());
}

TEST_F(FrameworkTest, MistakesInTheSettingsNameFileKeyAndReason) {
    const struct {
        const char* key;
        Json value;  // null takes the key away
        const char* reason;
    } cases[] = {{"gameVersion", "1", "two to four numbers"}, {"storageKey", "short", "32 ASCII"},
                 {"appConfigBucket", "a/b", "host name"},     {"IsTuchSupported", true, "not a setting"},
                 {"appStoreURL", "file:///", "http"},         {"titleID", nullptr, "needs"}};
    for (const auto& [key, value, reason] : cases) {
        // Loaded afresh for each case, so that one mistake does not carry over into the next.
        Json document = DataValue::Load("build_configurations.json").Raw();
        document["common"].merge_patch({{key, value}});
        // The name handed to Parse has to come back in the message, beside the offending key and
        // the reason.
        EXPECT_THAT([&] { ReadBuildConfigurations(DataValue::Parse(DumpJson(document), "build.json")); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        testing::HasSubstr("build.json"), testing::HasSubstr(key), testing::HasSubstr(reason))));
    }
}

TEST_F(FrameworkTest, ConfigurationsDifferWhereTheyShould) {
    const struct {
        const char* name;
        bool hasKeyboard, hasTouch, isDebug;
        const char* platformName;
        Level quality;
    } cases[] = {{"desktop", true, true, false, "android", Level::Medium},
                 {"touch", false, true, false, "android", Level::Medium},
                 {"tv", false, false, false, "androidtv", Level::High},
                 {"debug", true, true, true, "android", Level::Medium}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        RestartAs(each.name);
        // Drops what the former configuration saved, so that each one shows its own default
        // quality. It comes after the restart because quitting the former run writes the file
        // again.
        std::filesystem::remove(FilesFolder() / "gameData.plist");
        GameEngine::Initialize();
        // Space is pressed in every configuration, but only those with a keyboard may answer it as
        // Jump and as submit.
        GetInput().Push(KeyEvent{Key::Space, true});
        GameEngineInput::Instance()->IsReady();
        Tick();
        EXPECT_EQ(GameEngineInput::Instance()->GetButton("Jump", 0), each.hasKeyboard);
        EXPECT_EQ(GameEngineInput::Instance()->GetButton(kUiSubmit, 0), each.hasKeyboard);
        EXPECT_EQ(GameEngineInput::IsKeyboardInUse(), each.hasKeyboard);
        EXPECT_EQ(GameEngineInput::hasTouch(), each.hasTouch);
        EXPECT_EQ(GameEngineDevice::Instance()->platformName, each.platformName);
        EXPECT_EQ(GameEngineQuality::Instance()->GetQualityLevelEnum(), each.quality);
        EXPECT_EQ(Autoplay::Instance()->EnableAutoplay(), each.isDebug);
        EXPECT_EQ(GameEngine::buildConfiguration().isFacebookSDKSupported(), each.isDebug);
        EXPECT_EQ(GameEngine::buildConfiguration().moreGamesSupported(), each.isDebug);
    }
}

TEST_F(FrameworkTest, ScreenChangesAreReportedOnce) {
    int changes = 0;
    GameEngine::screenPropertiesChanged.Add(GameEngine::Instance(), [&] { ++changes; });
    // Lets the starting size become the known one, so that it is not counted as a change later.
    RunFor(0.3f);
    // Both resizes come before the next frame, so a single report has to cover them.
    GetScreen().Resize(800, 600);
    GetScreen().Resize(600, 800);
    RunFor(0.3f);
    EXPECT_EQ(changes, 1);
}

TEST_F(FrameworkTest, MusicFadesAtARateAndMutingIsRemembered) {
    GameEngineAudio* audio = GameEngineAudio::Instance();
    audio->PlayBackgroundMusic();
    EXPECT_TRUE(audio->IsBackgroundMusicPlaying());
    // The rate is a share of the distance per second, not an amount of volume: from 1 down to
    // 0.125, a rate of 0.5 covers 0.4375 in the first second and leaves 0.5625. The whole way
    // takes two seconds, so after 2.1 the target is met exactly.
    audio->SetBackGroundMusicVolume(0.125f, 0.5f);
    RunFor(1);
    EXPECT_NEAR(audio->GetBackGroundMusicVolume(), 0.5625f, 0.01f);
    RunFor(1.1f);
    EXPECT_EQ(audio->GetBackGroundMusicVolume(), 0.125f);

    audio->SetMuteAllAudio(true);
    // The pointer above belongs to the run that ends here, so the service is fetched again below.
    Restart();
    GameEngineAudio::Instance()->PlayBackgroundMusic();
    EXPECT_FALSE(GameEngineAudio::Instance()->IsBackgroundMusicPlaying());
    EXPECT_EQ(GetAudio().masterVolume, 0);
}

TEST_F(FrameworkTest, ClicksSoundWhileTimeStandsStill) {
    Time::SetScale(0);
    // Passing false puts the click off until the next frame, while true plays it at once. That is
    // why none is heard here and two are heard after a single tick, although scaled time stands
    // still.
    GameEngineAudio::Instance()->Click(false);
    EXPECT_EQ(GetAudio().CountPlaying("click"), 0);
    Tick();
    GameEngineAudio::Instance()->Click(true);
    EXPECT_EQ(GetAudio().CountPlaying("click"), 2);
}

TEST_F(FrameworkTest, AmbientSoundFallsWithDistance) {
    Node& emitter = GetScene().AddNode("Stream");
    const auto& source = emitter.Add<AudioSource>();
    auto& falloff = emitter.Add<GameEngineAudioSourceDistance>();
    falloff.volume = 0.8f;
    falloff.minDistance = 5;
    falloff.maxDistance = 15;
    // Inside the minimum distance the volume is full, and beyond the maximum it is zero. Between
    // them it falls in a straight line: at 10, 0.8 * (15 - 10) / (15 - 5) = 0.4.
    for (const auto& [distance, volume] : {std::pair{3, 0.8f}, {10, 0.4f}, {20, 0.0f}}) {
        emitter.SetPosition({distance, 0, 0});
        Tick();
        EXPECT_NEAR(source.volume, volume, 1e-5f);
    }
}

TEST_F(FrameworkTest, InputAnswersForOnePlayerOrAll) {
    GameEngineInput& input = *GameEngineInput::Instance();
    int connections = 0;
    GameEngineInput::onControllerConnected.Add(&input, [&] { ++connections; });
    Tick();
    GetScene().Register("Next", [](Node&) {});
    // The subscription was made before this load, so the count of three below also shows that it
    // outlasts a scene change.
    LoadScene("Next");
    EXPECT_FALSE(input.IsControllerConnected());

    // Pads count from 1 and players from 0, so the Start press on pad 3 belongs to player 2.
    for (int pad : {1, 2, 3}) GetInput().Push(PadConnectionEvent{pad, true});
    GetInput().Push(PadButtonEvent{3, PadButton::Start, true});
    GetInput().Push(PadAxisEvent{1, PadAxis::LeftX, 1});
    Tick();
    EXPECT_EQ(connections, 3);
    // Player -1 asks about all players; other numbers without a pad answer false instead of
    // failing.
    for (const auto& [player, pressed] : {std::pair{-1, true}, {2, true}, {0, false}, {4, false}, {-2, false}})
        EXPECT_EQ(input.GetButtonDown(Defs::GameEngineInputActionID::Pause, player), pressed) << player;
    EXPECT_EQ(input.GetAxis("Move Horizontal", 0), 1);
    // Unlike a button, an axis gives no combined answer for -1, even though player 0 holds it at
    // 1.
    EXPECT_EQ(input.GetAxis("Move Horizontal", -1), 0);

    // The pads stay connected and Start is still held, so only this flag can turn both answers to
    // false.
    input.forceDisabledMappedControllers = true;
    EXPECT_FALSE(input.IsControllerConnected() || input.IsAnyButtonDown());
}

TEST_F(FrameworkTest, SelectsTheFirstUsableNode) {
    GameEngineInput& input = *GameEngineInput::Instance();
    Node& panel = GetScene().AddNode("Panel");
    Node& hidden = panel.AddChild("Hidden");
    Node& locked = panel.AddChild("Locked");
    Node& usable = panel.AddChild("Usable");
    hidden.SetActive(false);
    locked.Add<ui::Button>().interactable = false;

    // Candidates are tried in order, passing over null, inactive and non-interactable ones. The
    // chosen node has no Button at all, so a selectable component is not required.
    GameEngineInput::SelectObject({nullptr, hidden, locked, usable});
    // With true, a selected descendant counts for its parent; with false, only the node itself
    // does.
    EXPECT_TRUE(GameEngineInput::IsObjectSelected(&panel, true));
    EXPECT_FALSE(GameEngineInput::IsObjectSelected(&panel, false));
    // The newly selected object is reported for one frame and cleared by the next tick.
    Tick();
    EXPECT_EQ(input.justSelectedObject, &usable);
    Tick();
    EXPECT_EQ(input.justSelectedObject, nullptr);
}

TEST_F(FrameworkTest, QualityIsRememberedAndStripsDecoration) {
    GameEngineQuality::Instance()->SetQualityLevel(Level::High);
    Restart();
    const Template<> grass(
        "Grass", [](Node& root) { root.Add<GameEngineDestroyObjectOnQuality>().minimumQualityLevel = Level::High; });
    const Handle<Node> onHigh = grass.Instantiate();
    // High is the last level, so the next one wraps round to Low.
    GameEngineQuality::Instance()->NextQualityLevel();
    // Each node is judged by the level in force when it was made: the grass from before the change
    // stays, while this one is below its minimum and is gone after the tick.
    const Handle<Node> onLow = grass.Instantiate();
    Tick();
    EXPECT_EQ(GameEngineQuality::Instance()->GetQualityLevelName(), "Low");
    EXPECT_TRUE(onHigh);
    EXPECT_FALSE(onLow);
}

TEST_F(FrameworkTest, CameraKeepsItsHorizontalView) {
    const Camera& camera = GetScene().AddNode("Camera").Add<Camera>();
    // The first size is the reference, with 60 degrees vertically. The half-angle's tangent grows
    // as the aspect shrinks: for 2048x1536, tan(30°) * 1.775 / 1.3333 = 0.7686, which gives 75.09
    // degrees.
    for (const auto& [width, height, degrees] :
         {std::tuple{1136, 640, 60.0f}, {2048, 1536, 75.09f}, {1080, 1920, 122.48f}}) {
        GetScreen().Resize(width, height);
        GameEngineCamera::Instance()->UpdateCameraFOV_VerticalMinus(nullptr);
        EXPECT_NEAR(camera.fieldOfView, degrees, 0.05f);
    }
}

TEST_F(FrameworkTest, OverlaysShowAndChangeTheSettings) {
    auto& panel = Template<GameEnginePerformanceDebug>("Overlays", [](Node& root) {
                      auto& debug = root.Add<GameEnginePerformanceDebug>();
                      // The labels are members to be filled in, so looping over their addresses
                      // gives each one a child node of its own.
                      for (auto* label : {&debug.labelFPS, &debug.labelShadow, &debug.labelShadowResolution,
                                          &debug.labelShadowFit, &debug.labelShadowCascades, &debug.labelVSync})
                          *label = root.AddChild("Label").Add<ui::Label>();
                      root.Add<GameEngineRuntimeDebug>().showMenu = true;
                      root.Add<GameEngineFPSDisplay>();
                  }).Instantiate();

    // A click turns 2 into 4 and wraps 4 round to 0; a value of 3 is left as it is.
    for (const auto& [before, after] : {std::pair{2, "Cascades 4"}, {4, "Cascades 0"}, {3, "Cascades 3"}}) {
        Graphics().shadowCascades = before;
        panel.OnShadowCascadesClicked();
        EXPECT_EQ(panel.labelShadowCascades->Text(), after);
    }
    // The test does not touch this again, so it is the running overlays that bring the 3 down to
    // 0.
    Graphics().antiAliasing = 3;
    // The label stops at two digits, so 150 shows as 99, and it cuts off fractions, so 59.9 shows
    // as 59 and not 60.
    for (const auto& [rate, shown] : {std::pair{150.0f, "99"}, {59.9f, "59"}}) {
        GetScreen().frameSeconds = 1 / rate;
        RunFor(2);
        EXPECT_EQ(panel.labelFPS->Text(), shown);
    }
    EXPECT_EQ(Graphics().antiAliasing, 0);
}

}  // namespace
}  // namespace fw
