/*
 * Runs an Animator on one test node and checks, tick by tick, what it writes and calls there. A
 * test describes states, transitions and parameters in the shared graph, Start() builds the node
 * around it, and Tick() moves time on by a sixtieth of a second. The clips of Alpha() write
 * Panel::alpha, while clip events and state behaviours add to Panel::calls, so the order of
 * callbacks can be compared as a list.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace fw {
namespace {

using Calls = std::vector<std::string>;

struct Panel : Component {
    // No clip here writes -1, so a reading of 0 proves that a pose was applied.
    float alpha = -1;
    Calls calls;
    std::function<void(const std::string&)> onCall;

    // Records first and touches no member after the hook, because the hook may destroy the node
    // and this panel with it.
    void Note(const std::string& call) {
        calls.push_back(call);
        if (onCall) onCall(call);
    }
    void Chime() { Note("chime"); }
};

/// Notes a state's entry, its exit and the first update after its clip has ended.
struct Reporter : StateBehaviour {
    explicit Reporter(std::string state) : state(std::move(state)) {}

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        ended = false;
        Report(animator, "enter ");
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override {
        // The time stays at 1 or more once the clip has ended, so the flag keeps the report to one
        // per stay.
        if (info.normalizedTime >= 1 && !std::exchange(ended, true)) Report(animator, "end ");
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { Report(animator, "exit "); }
    void Report(Animator& animator, const char* what) { animator.GetNode().Require<Panel>().Note(what + state); }

    std::string state;
    bool ended = false;
};

AnimationClip Alpha(float length, float from, float to, Playback playback = Playback::Once) {
    return AnimationClip(length, playback).Property<Panel>("", "alpha", &Panel::alpha, {{0, from}, {length, to}});
}

class AnimatorTest : public EngineTest {
protected:
    void Start() {
        node = GetScene().AddNode("Subject");
        panel = node->Add<Panel>();
        animator = node->Add<Animator>(graph);
    }

    // Open and Close each last 0.25 s, or 15 ticks. IsOpen drives every step except the one from
    // Close to Closed, which waits for the clip's end. The bool is set here but acts in the next
    // update, so callers still find no calls recorded.
    void StartMenu() {
        graph->AddBool("IsOpen").AddState("Idle").AddState("Closed");
        graph->AddState("Open", Alpha(0.25f, 0, 1).Call(0, &Panel::Chime)).AddBehaviour<Reporter>("Open", "open");
        graph->AddState("Close", Alpha(0.25f, 1, 0)).AddBehaviour<Reporter>("Close", "close");
        graph->AddTransition({.from = "Idle", .to = "Open", .when = {IsTrue("IsOpen")}});
        graph->AddTransition({.from = "Open", .to = "Close", .when = {IsFalse("IsOpen")}});
        graph->AddTransition({.from = "Close", .to = "Closed", .exitTime = 1});
        graph->AddTransition({.from = "Closed", .to = "Open", .when = {IsTrue("IsOpen")}});
        Start();
        animator->unscaledTime = true;
        animator->SetBool("IsOpen", true);
    }

    /// Three steady poses, 0, 10 and 20, each requested by a trigger of its name and faded to in 6 ticks.
    void StartPoses() {
        float value = 0;
        for (const char* name : {"A", "B", "C"}) {
            graph->AddTrigger(name).AddState(name, Alpha(1, value, value, Playback::Loop));
            graph->AddTransition({.from = kAnyState, .to = name, .when = {IsTrue(name)}, .fade = 0.1f});
            value += 10;
        }
        Start();
        Tick();
    }

    std::shared_ptr<AnimatorGraph> graph = std::make_shared<AnimatorGraph>();
    Handle<Node> node;
    Handle<Panel> panel;
    Handle<Animator> animator;
};

TEST(AnimationClipTest, SamplesUnevenKeysAndJumps) {
    AnimationClip clip(4);
    clip.Property<Panel>("", "alpha", &Panel::alpha, {{1, 2}, {1.2f, 4}, {1.2f, 8}, {1.4f, 6}, {4, 19}});
    // Times outside the keys hold the end values, and at the jump the later key's 8 counts. Time 2
    // lies 0.6 into the 2.6 s between the keys 6 and 19, so the value is 6 + 13 * 0.6 / 2.6 = 9.
    for (auto [time, value] : {std::pair{0.0f, 2.0f}, {1.1f, 3}, {1.2f, 8}, {1.3f, 7}, {2, 9}, {5, 19}})
        EXPECT_NEAR(clip.Tracks()[0].Sample(time).x, value, 1e-4f) << time;
    EXPECT_THROW(clip.Scale("", {{1, Vec3()}, {0, Vec3()}}), std::invalid_argument);
}

TEST_F(AnimatorTest, MenuOpensInTheNextUpdateAndClosesAfterBeingSwitchedOff) {
    Time::SetScale(0);
    StartMenu();
    EXPECT_TRUE(animator->GetBool("IsOpen"));
    EXPECT_TRUE(panel->calls.empty());
    Tick(15);
    EXPECT_EQ(panel->calls, (Calls{"enter open", "chime", "end open"}));
    EXPECT_EQ(panel->alpha, 1);

    animator->SetEnabled(false);
    panel->alpha = 0.5f;
    panel->calls.clear();
    Tick(5);
    EXPECT_EQ(panel->alpha, 0.5f);

    animator->SetEnabled(true);
    animator->SetBool("IsOpen", false);
    Tick(15);
    EXPECT_EQ(panel->calls, (Calls{"exit open", "enter close", "end close", "exit close"}));
    EXPECT_EQ(panel->alpha, 0);
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(AnimatorTest, InterruptedStateNeverReachesItsEnd) {
    StartMenu();
    // One tick short of the end. In the next tick the transition is taken before the behaviour can
    // report the end.
    Tick(14);
    animator->SetBool("IsOpen", false);
    Tick();
    EXPECT_EQ(panel->calls, (Calls{"enter open", "chime", "exit open", "enter close"}));
}

TEST_F(AnimatorTest, DeactivationResetsEvenADisabledAnimatorWithoutExits) {
    StartMenu();
    Tick(20);
    panel->calls.clear();
    animator->SetEnabled(false);
    node->SetActive(false);
    node->SetActive(true);
    animator->SetEnabled(true);
    Tick();
    EXPECT_FALSE(animator->GetBool("IsOpen"));
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_TRUE(panel->calls.empty());
}

TEST_F(AnimatorTest, BehavioursMayShowAgainOrDestroyTheirNode) {
    StartMenu();
    Tick();
    animator->SetBool("IsOpen", false);
    // Resets the animator from inside its own exit callback. Closing takes 15 ticks and opening
    // again 15 more, so 40 ticks are enough to see the second end.
    panel->onCall = [&](const std::string& call) {
        if (call != "exit close") return;
        node->SetActive(false);
        node->SetActive(true);
        animator->SetBool("IsOpen", true);
    };
    Tick(40);
    EXPECT_EQ(panel->calls.back(), "end open");
    EXPECT_EQ(panel->alpha, 1);

    panel->onCall = [&](const std::string&) { node->DestroyNow(); };
    animator->SetBool("IsOpen", false);
    Tick(2);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, CrossFadeKeepsTheSourceCurrentAndIgnoresRepeatedRequests) {
    StartPoses();
    // Alpha gains 10 / 6 per tick, and B becomes current in the sixth. B is requested again in
    // every tick, and a restart would show in alpha or in the normalized time below.
    for (int tick = 1; tick <= 12; ++tick) {
        animator->SetTrigger("B");
        Tick();
        EXPECT_EQ(animator->IsInTransition(), tick < 6);
        EXPECT_TRUE(animator->IsInState(tick < 6 ? "A" : "B"));
        EXPECT_NEAR(panel->alpha, std::min(10.0f, float(tick) * 10 / 6), 1e-3f);
    }
    // B's time runs from the start of the fade: 12 of 60 ticks are 0.2.
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.2f, 1e-4f);
    EXPECT_FALSE(animator->GetBool("B"));
}

TEST_F(AnimatorTest, InterruptedFadeGoesOnFromItsBlendAndARequestForTheSourceWaits) {
    StartPoses();
    animator->SetTrigger("B");
    Tick(3);
    animator->SetTrigger("C");
    Tick();
    // Three ticks towards B gave 5. The new fade starts from that blend and after one tick has
    // gone a sixth of the way to 20, which is 7.5.
    EXPECT_NEAR(panel->alpha, 5 + 15.0f / 6, 1e-3f);

    // The request is held while the fade to C runs. Five ticks complete that fade, and six more
    // are the fade to B.
    animator->SetTrigger("B");
    Tick(5);
    EXPECT_TRUE(animator->IsInState("C"));
    Tick(6);
    EXPECT_TRUE(animator->IsInState("B"));
}

TEST_F(AnimatorTest, MachineAsksItsBehaviourAtEveryEntry) {
    struct Alternate : StateBehaviour {
        void OnMachineEnter(Animator& animator) override {
            // Runs before the machine picks its state, so the new value counts for this very
            // entry. 99 lies past the two entries and still selects the last one, Second.
            animator.SetInteger("Pick", animator.GetInteger("Pick") == 0 ? 99 : 0);
        }
    };
    graph->AddInteger("Pick").AddState("First").AddState("Second").AddMachine("Idles", "Pick", {"First", "Second"});
    graph->AddBehaviour<Alternate>("Idles").AddTransition({.from = "Idles", .to = "Idles", .exitTime = 1});
    Start();
    Tick(60);
    EXPECT_TRUE(animator->IsInState("Second"));
    Tick(60);
    EXPECT_TRUE(animator->IsInState("First"));
    EXPECT_THROW(animator->SetTrigger("Missing"), std::invalid_argument);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtAnySpeed) {
    graph->AddState("Rest").AddState("Once", Alpha(0.5f, 0, 1).Call(0.5f, &Panel::Chime));
    graph->AddState("Loop", Alpha(0.1f, 0, 1, Playback::Loop).Call(0.05f, &Panel::Chime));
    Start();
    animator->Play("Once");
    EXPECT_TRUE(animator->IsInState("Once"));
    animator->speed = 0;
    Tick(60);
    // Even at speed 0 the first pose is written, which takes alpha from -1 to 0.
    EXPECT_EQ(panel->alpha, 0);
    animator->speed = 1;
    Tick(60);
    EXPECT_EQ(panel->calls.size(), 1u);

    animator->Play("Loop");
    // Each tick now covers 0.2 s, two passes of the 0.1 s loop. Five ticks give 10 chimes, and the
    // one from Once makes 11.
    animator->speed = 12;
    Tick(5);
    EXPECT_EQ(panel->calls.size(), 11u);
}

TEST_F(AnimatorTest, RebindingFindsTheNewSubtree) {
    graph->AddState("Spin", AnimationClip(1).EulerAngles("Bone", {{0, Vec3()}, {1, Vec3(0, 0, 360)}}));
    Start();
    Node& old = node->AddChild("Body").AddChild("Bone");
    Tick(15);
    EXPECT_NEAR(old.LocalEulerAngles().z, 90, 0.1f);

    old.Parent()->DestroyNow();
    Node& fresh = node->AddChild("Body").AddChild("Bone");
    // Rebinding keeps the state's time: 15 + 30 ticks at 6 degrees each are 270.
    animator->Rebind();
    Tick(30);
    EXPECT_NEAR(fresh.LocalEulerAngles().z, 270, 0.1f);
}

TEST_F(AnimatorTest, LimbsReachStretchAndRelaxAndTheHeadLooks) {
    AnimationClip rest;
    for (const char* bone : {"Hip", "Knee", "Head"}) rest.Rotation(bone, {{0, Quat()}});
    graph->AddState("Rest", rest);
    Start();
    node->SetPosition({5, 0, 0});
    // Doubles the two bones of 0.5 to a leg 2 long, with the foot resting at (5, -2, 0).
    node->SetLocalScale(Vec3{2});
    Node& knee = node->AddChild("Hip").AddChild("Knee", {0, -0.5f, 0});
    Node& foot = knee.AddChild("Foot", {0, -0.5f, 0});
    Node& head = node->AddChild("Spine").AddChild("Head");
    animator->SetAvatar(std::make_shared<Avatar>(Avatar{{{{"Hip", "Knee", "Foot"}}}, "Spine", "Head", 1.2f}));

    // In order: a goal within reach, half weight ending midway between -2 and -1, a goal met by
    // stretching, one beyond the limit of 2 * 1.2 = 2.4, and zero weight, which leaves the resting
    // pose and undoes the stretch.
    const struct {
        Vec3 goal;
        float weight;
        Vec3 reached;
    } cases[] = {{{5.3f, -1, 0.2f}, 1, {5.3f, -1, 0.2f}},
                 {{5, -1, 0}, 0.5f, {5, -1.5f, 0}},
                 {{5, -2.2f, 0}, 1, {5, -2.2f, 0}},
                 {{5, -9, 0}, 1, {5, -2.4f, 0}},
                 {{5, -9, 0}, 0, {5, -2, 0}}};
    for (const auto& test : cases) {
        animator->onInverseKinematics = [&](IkGoals& goals) {
            goals[Limb::LeftFoot] = {test.goal, test.weight};
            goals.look = {.position = {100, 0, 0}, .weight = 0.5f};
        };
        Tick(2);
        EXPECT_LT(Distance(foot.Position(), test.reached), 0.02f) << test.goal.y;
        EXPECT_GE(knee.Position().z, 0);
        EXPECT_NEAR(head.EulerAngles().y, 45, 0.5f);
    }
}

}  // namespace
}  // namespace fw
