/*
 * Checks when a scene calls its components and what survives a change: hooks, timers, routines,
 * tweens, loads, handles, templates and quitting. Most tests put probes on nodes, tick the runtime
 * and compare the lines left in one shared trace. Functions hung on a probe run inside its hooks,
 * which lets a test hide, destroy or load in the middle of a tick. Adding a probe to a live scene
 * already writes its create and enable, so tests that care only for later hooks empty the trace
 * first.
 */
#include <gmock/gmock.h>

#include "engine/scene/reference_audit.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace fw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes each of its hooks into a shared trace, and runs whatever the test has hung on it.
class Probe : public Component {
public:
    // Keeps a reference only, so the vector has to outlive the probe.
    explicit Probe(std::vector<std::string>& trace) : trace(trace) {}

    std::map<std::string, std::function<void()>> on;
    int order = 0;

private:
    void Note(const std::string& hook) {
        // The line is written before the function runs, so whatever the function causes appears
        // after it, and a function that throws has still left its line.
        trace.push_back(GetNode().name + ' ' + hook);
        // Asking first keeps operator[] from inserting an empty function, whose call would throw.
        if (on.contains(hook)) on[hook]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnBeforeDraw() override { Note("draw"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }
    // Gives one number for every hook; lower numbers run first.
    int Order(Hook) const override { return order; }

    std::vector<std::string>& trace;
};

struct Trace {
    std::vector<std::string> trace;  // outlives the runtime, whose shut-down still writes to it
};

// Bases are destroyed in the reverse of their order here, so Trace must stand before EngineTest to
// be the last to go.
class SceneTest : protected Trace, public EngineTest {
protected:
    Probe& AddProbe(const std::string& name) { return GetScene().AddNode(name).Add<Probe>(trace); }
    // Hands over the lines and leaves the trace empty, so each check sees only what happened since
    // the one before.
    std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }
};

TEST_F(SceneTest, HooksRunInOrderAndCreationNests) {
    const Template<Probe> inner("inner", [&](Node& node) {
        node.name = "inner";
        node.Add<Probe>(trace).order = -1;
    });
    const Template<Probe> outer("outer", [&](Node& node) {
        node.name = "outer";
        node.Add<Probe>(trace).on["create"] = [&] {
            // The copy being created can already be found, and it is the only one.
            EXPECT_EQ(GetScene().FindAll<Probe>().size(), 1u);
            inner.Instantiate();
        };
    });

    outer.Instantiate();
    // The inner copy goes through create and enable while the outer one is still inside its
    // create, so the outer enable comes last.
    EXPECT_THAT(TakeTrace(), ElementsAre("outer create", "inner create", "inner enable", "outer enable"));
    Tick();
    // Order -1 puts the inner probe first in each hook, although the outer one was created first.
    EXPECT_THAT(TakeTrace(), ElementsAre("inner start", "outer start", "inner step", "outer step", "inner update",
                                         "outer update", "inner late", "outer late"));
}

TEST_F(SceneTest, ANodeThatHidesItselfCreatesItsChildrenAtFirstShow) {
    auto tree = std::make_unique<Node>("menu");
    // The node turns itself off inside its own create hook, before its child has been created. The
    // child's create then has to wait for the first show, and a tick alone does not bring it.
    tree->Add<Probe>(trace).on["create"] = [menu = tree.get()] { menu->SetActive(false); };
    tree->AddChild("row").Add<Probe>(trace);
    Node& menu = GetScene().Attach(std::move(tree));
    Tick();
    EXPECT_THAT(TakeTrace(), ElementsAre("menu create"));

    menu.SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("menu enable", "row create", "row enable"));
    menu.SetActive(false);
    Tick();
    EXPECT_THAT(TakeTrace(), ElementsAre("menu disable", "row disable"));
    menu.SetActive(true);
    Tick();
    // The row's first show ended before any tick, so its start is still due at this second one.
    EXPECT_THAT(TakeTrace(), testing::Contains("row start"));
}

TEST_F(SceneTest, HandlesEmptyWhenTheTickEnds) {
    const Handle<Node> parent = GetScene().AddNode("parent");
    const Handle<Probe> probe = parent->AddChild("child").Add<Probe>(trace);
    // While a child is being destroyed its parent can still be reached.
    probe->on["destroy"] = [&] { EXPECT_EQ(probe->GetNode().Parent(), parent); };
    auto late = probe->Bind([] { ADD_FAILURE() << "called after its owner's end"; });

    parent->Destroy();
    // A second call before the tick ends must not run the destroy hook twice.
    parent->Destroy();
    // Destroy only marks the node; the handles stay filled until the tick is over.
    EXPECT_TRUE(probe);
    Tick();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(probe);
    EXPECT_EQ(std::ranges::count(trace, "child destroy"), 1);
    EXPECT_THROW(probe->GetNode(), std::logic_error);
    // A bound callback may be called after its owner is gone and then does nothing.
    late();
}

TEST_F(SceneTest, ACallbackMayDestroyItsOwnNodeOrThrow) {
    Probe& first = AddProbe("first");
    first.on["update"] = [&] {
        // The node ends at once, yet its name is read on the next line, so it must stay readable
        // until the hook returns.
        first.GetNode().DestroyNow();
        throw std::runtime_error(first.GetNode().name + " fell");
    };
    AddProbe("second");
    Tick();
    EXPECT_THAT(trace, testing::IsSupersetOf({"first destroy", "second update"}));
    EXPECT_THAT(trace, testing::Not(testing::Contains("first late")));
    // An exception from a hook is caught and noted with its component and node, and the other
    // probes go on. Taking the list also empties it.
    EXPECT_THAT(std::exchange(CaughtExceptions(), {}), ElementsAre("Probe on first: first fell"));
}

TEST_F(SceneTest, DrawHooksRunOnlyForAFrameAndStartNobody) {
    AddProbe("early");
    Tick(2);
    EXPECT_THAT(TakeTrace(), testing::Not(testing::Contains("early draw")));

    AddProbe("late");
    TakeTrace();
    // No tick has passed since "late" was added, so it has not started; drawing must neither call
    // it nor start it.
    GetScene().PoseForDrawing();
    EXPECT_THAT(TakeTrace(), ElementsAre("early draw"));
    Tick();
    GetScene().PoseForDrawing();
    EXPECT_THAT(TakeTrace(), testing::IsSupersetOf({"late start", "early draw", "late draw"}));
}

TEST_F(SceneTest, PhysicsStepsFollowTheTimeScale) {
    AddProbe("a");
    // At scale 1 a tick makes one step, so four ticks give 2 steps at 0.5 and 8 at 2. Updates come
    // once a tick at any scale.
    for (auto [scale, steps] : {std::pair{0.0f, 0}, {0.5f, 2}, {2.0f, 8}}) {
        Time::SetScale(scale);
        trace.clear();
        Tick(4);
        EXPECT_EQ(std::ranges::count(trace, "a step"), steps) << scale;
        EXPECT_EQ(std::ranges::count(trace, "a update"), 4) << scale;
    }
}

TEST_F(SceneTest, TimersKeepTimeWhileInactiveAndDieWithTheirOwner) {
    Probe& probe = AddProbe("a");
    probe.GetNode().SetActive(false);
    std::vector<int64_t> frames;
    probe.Every("beat", 0, 0.1f, [&] {
        frames.push_back(Time::Frame());
        if (frames.size() == 3) probe.CancelTimer("beat");
    });
    probe.After("late", 1, [] { ADD_FAILURE() << "fired after its owner's end"; });
    probe.GetNode().Destroy(0.5f);
    EXPECT_THROW(probe.Every("never", 0, 0, [] {}), std::invalid_argument);
    RunFor(2);
    // At 60 ticks a second, 0.1 is 6 ticks. The first beat waits for the next tick, frame 1, but
    // the later ones count from the start: 6 and 12, not 7 and 13.
    EXPECT_THAT(frames, ElementsAre(1, 6, 12));
}

Routine WaitTwoFrames() {
    co_await NextFrame();
    co_await NextFrame();
}

// Writes the number before each wait, so it tells which wait the routine is standing at. The
// pointer must stay valid as long as the routine runs.
Routine Stages(int* stage) {
    *stage = 1;
    co_await WaitTwoFrames();
    *stage = 2;
    co_await UnscaledSeconds(0.1f);
    *stage = 3;
    co_await Seconds(0.1f);
    *stage = 4;
    co_await NextFrame();
    *stage = 5;
}

TEST_F(SceneTest, OnlyScaledWaitsStopAtTimeScaleZero) {
    Probe& probe = AddProbe("a");
    Time::SetScale(0);
    // The two timers add 1 and 10, so the sum shows which of them has fired.
    int stage = 0, fired = 0;
    probe.After("soon", 0, [&] { fired += 1; });
    probe.After("later", 0.01f, [&] { fired += 10; });
    probe.StartRoutine(Stages(&stage));
    Tick();
    EXPECT_EQ(stage, 1);
    Tick();
    EXPECT_EQ(stage, 2);
    // A second of ticks ends the unscaled wait but not the scaled one after it. The timer without
    // delay fires even at scale 0, the one of 0.01 does not.
    RunFor(1);
    EXPECT_EQ(stage, 3);
    EXPECT_EQ(fired, 1);

    Time::SetScale(1);
    // Six ticks are the 0.1 of the scaled wait, so the routine now stands at its last NextFrame,
    // and stage 5 would follow if it were not stopped.
    Tick(6);
    EXPECT_EQ(fired, 11);
    probe.GetNode().SetActive(false);
    probe.GetNode().SetActive(true);
    Tick(6);
    EXPECT_EQ(stage, 4) << "deactivating stops routines";
}

TEST_F(SceneTest, ANewerTweenReplacesTheOlder) {
    Probe& probe = AddProbe("a");
    float value = 0;
    // The older tween writes negative values, so any sign of it after the replacement would show.
    probe.StartTween("fade", {.duration = 1, .apply = [&](float t) { value = -t; }});
    probe.StartTween("fade", {.duration = 0.1f, .delay = 0.1f, .apply = [&](float t) { value = t; }});
    // Nine ticks are 0.15, of which 0.1 is delay; the remaining 0.05 is half of the duration.
    Tick(9);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    RunFor(1);
    EXPECT_EQ(value, 1);
}

TEST_F(SceneTest, ASceneChangeFromACallbackWaitsForTheTicksEnd) {
    GetScene().Register("Level", [&](Node& root) {
        // Finding "y" here proves that the whole tree is built before the first create hook runs.
        root.AddChild("x").Add<Probe>(trace).on["create"] = [] { EXPECT_TRUE(GetScene().FindNode("y")); };
        root.AddChild("y");
    });
    AddProbe("old").on["update"] = [] { GetScene().Load("Level"); };
    GetScene().AddNode("service").KeepAcrossScenes();
    trace.clear();
    Tick();
    // The load is asked for in update, yet late update still runs in the old scene; the change
    // follows within the same tick.
    EXPECT_THAT(TakeTrace(), ElementsAre("old start", "old step", "old update", "old late", "old disable",
                                         "old destroy", "x create", "x enable"));
    EXPECT_TRUE(GetScene().FindNode("service"));
    EXPECT_THROW(GetScene().Load("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, AHeldLoadWaitsAtItsReadyProgress) {
    GetScene().Register("Level", [](Node&) {});
    const auto load = GetScene().LoadAsync("Level");
    // Holds the finished load back: it reports at least 0.9, but the scene keeps its old name
    // until activation is allowed and a tick has passed.
    load->allowActivation = false;
    Tick(5);
    EXPECT_GE(load->progress, 0.9f);
    EXPECT_EQ(GetScene().Name(), "");
    load->allowActivation = true;
    Tick();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(GetScene().Name(), "Level");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Node& hand = GetScene().AddNode("body").AddChild("hand", {1, 2, 3}, Euler(10, 70, 30));
    hand.SetLocalScale(Vec3{2});
    Node& trophy = GetScene().AddNode("trophy");
    trophy.SetPosition({5, 0, 0});
    // The hand is turned and has scale 2, so the trophy's local pose must be worked out backwards,
    // with a local scale of a half, for its world pose to stay.
    trophy.SetParent(&hand);
    EXPECT_LT(Distance(trophy.Position(), {5, 0, 0}) + Angle(trophy.Rotation(), Quat{}), 1e-3f);
    EXPECT_EQ(trophy.WorldScale(), Vec3{1});

    const uint32_t version = trophy.PoseVersion();
    hand.Parent()->SetPosition({0, 1, 0});
    // Moving an ancestor changes the version too, though the trophy itself was not touched.
    EXPECT_NE(trophy.PoseVersion(), version);
    EXPECT_LT(Distance(trophy.Position(), {5, 1, 0}), 1e-4f);
    // A node cannot go under its own descendant, which would close a loop.
    EXPECT_THROW(hand.SetParent(&trophy), std::logic_error);
}

struct Lamp : Component {
    int brightness = 1;
    Required<Node> bulb;
};

TEST_F(SceneTest, TemplateEditsReachLaterCopiesOnly) {
    Templates().Register("Lamp", [](Node& node) { node.Add<Lamp>(); });
    const auto lamp = Templates().Find<Lamp>("Lamp");
    const Lamp& before = lamp.Instantiate();
    // Edits the stored prototype, so copies made earlier keep their own value of 1.
    lamp.Edit([](Lamp& stored) { stored.brightness = 5; });
    EXPECT_EQ(before.brightness, 1);
    EXPECT_EQ(before.GetNode().name, "Lamp(Clone)");
    EXPECT_EQ(lamp.Prototype().brightness, 5);
    EXPECT_EQ(lamp.Instantiate().brightness, 5);
    EXPECT_FALSE(Templates().Find("Torch"));
}

TEST_F(SceneTest, TheAuditNamesUnsetReferences) {
    const Template<Node> lamps("Lamps", [](Node& node) {
        // Both lamps have a required bulb, but only this one gets it, so the audit must name the
        // other alone.
        node.AddChild("wired").Add<Lamp>().bulb = node;
        node.AddChild("loose").Add<Lamp>();
    });
    EXPECT_THAT(FindUnsetReferences([&] { return lamps.Build(); }), ElementsAre(testing::HasSubstr("/loose")));
}

TEST_F(SceneTest, QuitReachesEveryoneFirstAndTheNextRunStartsClean) {
    // Statics outlive the runtime, so the restart has to put them back itself: the score to its
    // initial 3, the event to no listeners.
    static RunLocal<int> score{3};
    static StaticEvent<> onScore;
    score = 9;
    onScore.Add([] {});
    Time::SetScale(0);
    AddProbe("a");
    AddProbe("b");
    trace.clear();

    RestartRuntime();
    // Quit reaches every probe before the first is disabled. The nodes then go in reverse order of
    // creation, each disabled before it is destroyed.
    EXPECT_THAT(TakeTrace(), ElementsAre("a quit", "b quit", "b disable", "b destroy", "a disable", "a destroy"));
    EXPECT_EQ(*score, 3);
    EXPECT_TRUE(onScore.IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(GetScene().TopLevelNodes(), IsEmpty());
}

}  // namespace
}  // namespace fw
