/*
 * Builds the one animator graph that riders share, out of the clips in rider_clips.h. Small
 * helpers add a state together with its trigger and its way out, and the larger functions use them
 * for one group of states at a time. Most states are entered from any state by a trigger, then
 * either stay until something else is asked for or move on when their clip ends. Dances and taunts
 * are picked by an integer instead. MakeGraph calls the groups in an order that matters for the
 * taunts.
 */
#include "content/animations/rider_animator.h"

#include <numeric>

#include "content/animations/rider_clips.h"
#include "engine/animation/animator_graph.h"
#include "game/ride/idle_state_behaviour.h"

namespace fw::content {
namespace {

using namespace rider;

constexpr float kQuickFade = 0.1f;  // s
constexpr float kCalmFade = 0.25f;  // s

constexpr const char* kIdles = "Idles";
constexpr const char* kTutorIdles = "TutorIdles";

/// Adds a state for each clip, numbered from `first`, and answers their names.
std::vector<std::string> AddNumbered(AnimatorGraph& graph, const std::string& prefix, int first,
                                     std::vector<AnimationClip> clips) {
    std::vector<std::string> names;
    for (AnimationClip& clip : clips) {
        // The size is read before the name is added, so it is the clip's index: ten clips with the
        // prefix "Idle" from 0 become Idle0 to Idle9.
        names.push_back(prefix + std::to_string(first + int(names.size())));
        graph.AddState(names.back(), std::move(clip));
    }
    return names;
}

void LeaveAtEnd(AnimatorGraph& graph, const std::string& state, const std::string& next, float fade) {
    // It has no condition, only an exit time of 1, the end of the clip.
    graph.AddTransition({.from = state, .to = next, .exitTime = 1, .fade = fade});
}

void EnterOn(AnimatorGraph& graph, const std::string& trigger, const std::string& state, float fade = kQuickFade) {
    graph.AddTrigger(trigger).AddTransition({.from = kAnyState, .to = state, .when = {IsTrue(trigger)}, .fade = fade});
}

/// A state that the trigger of the same name enters. With a `next` it leaves by itself.
void AddAction(AnimatorGraph& graph, const std::string& name, AnimationClip clip, const char* next = nullptr) {
    graph.AddState(name, std::move(clip));
    EnterOn(graph, name, name);
    if (next) LeaveAtEnd(graph, name, next, kQuickFade);
}

/// A machine that plays one random member after another, from among the first `choices`.
void AddIdleMachine(AnimatorGraph& graph, const std::string& name, const std::vector<std::string>& members,
                    size_t choices) {
    const std::string selector = name + "Choice";
    // The numbers that the behaviour may choose, counted from 0. The riders' ten idles with 8
    // choices give 0 to 7, so Idle8 and Idle9 belong to the machine but are never among its random
    // picks.
    std::vector<int> states(choices);
    std::iota(states.begin(), states.end(), 0);
    graph.AddInteger(selector).AddMachine(name, selector, members);
    graph.AddBehaviour<IdleStateBehaviour>(name, selector, states);
    // The machine leaves to itself, so the end of one member enters it again for the next.
    LeaveAtEnd(graph, name, name, kCalmFade);
}

void AddOnFoot(AnimatorGraph& graph) {
    AddIdleMachine(graph, kIdles, AddNumbered(graph, "Idle", 0, Idles()), kCalmIdleCount);
    EnterOn(graph, "Stand", kIdles);
    AddAction(graph, "Run", Run());
    AddAction(graph, "Walk", Walk());
    AddAction(graph, "Stumble", Stumble(), kIdles);
    AddAction(graph, "ChearJump", ChearJump(), kIdles);
    AddAction(graph, "StandUpBack", StandUpBack(), kIdles);
    AddAction(graph, "StandUpFront", StandUpFront(), kIdles);
}

void AddRiding(AnimatorGraph& graph) {
    // The states without a next one last until another trigger. The others form short chains: a
    // jump up or a trick ends in JumpAir, a landing ends in BikeSit.
    AddAction(graph, "BikeSit", BikeSit());
    AddAction(graph, "BikeSitStable", BikeSitStable());
    AddAction(graph, "BikeAir", BikeAir());
    AddAction(graph, "BikeStretchLegs", BikeStretchLegs());
    AddAction(graph, "JumpDown", JumpDown());
    AddAction(graph, "JumpAir", JumpAir());
    AddAction(graph, "JumpUp", JumpUp(), "JumpAir");
    AddAction(graph, "JumpLand", JumpLand(), "BikeSit");
    AddAction(graph, "HardLanding", HardLanding(), "BikeSit");
    AddAction(graph, "TrickBackflip", TrickBackflip(), "JumpAir");
    AddAction(graph, "TrickFrontflip", TrickFrontflip(), "JumpAir");
}

void AddTutor(AnimatorGraph& graph) {
    const std::vector<std::string> idles = AddNumbered(graph, "TutorIdle", 1, TutorIdles());
    // Here every member may be chosen, unlike in the riders' machine.
    AddIdleMachine(graph, kTutorIdles, idles, idles.size());

    graph.AddState("TutorTalking", TutorTalking());
    // This trigger starts the talking, not an idle; the idles follow when the talking ends. The
    // idle states carry numbers, so none has the trigger's name.
    EnterOn(graph, "TutorIdle", "TutorTalking", kCalmFade);
    LeaveAtEnd(graph, "TutorTalking", kTutorIdles, kCalmFade);
    AddAction(graph, "TutorDisappointed", TutorDisappointed(), kTutorIdles);

    // The last success has no trigger: it crowns the one before it.
    const std::vector<std::string> successes = AddNumbered(graph, "TutorSuccess", 1, TutorSuccesses());
    for (size_t i = 0; i < successes.size(); ++i) {
        if (i + 1 < successes.size()) EnterOn(graph, successes[i], successes[i]);
        // With three successes, the first returns to the idles, the second goes on to the third,
        // and the third returns to the idles.
        LeaveAtEnd(graph, successes[i], i + 2 == successes.size() ? successes.back() : kTutorIdles, kCalmFade);
    }
}

/// States numbered from 1, each entered while `selector` holds its number and the further conditions hold.
void AddRepertoire(AnimatorGraph& graph, const std::vector<std::string>& states, const std::string& selector,
                   const std::vector<TransitionCondition>& conditions) {
    graph.AddInteger(selector);
    int number = 0;
    for (const std::string& state : states) {
        TransitionDefinition entry{.from = kAnyState, .to = state, .when = conditions, .fade = kQuickFade};
        // Numbers start at 1, so a selector of 0 enters none of the states.
        entry.when.push_back(Equals(selector, ++number));
        graph.AddTransition(entry);
        LeaveAtEnd(graph, state, kIdles, kCalmFade);
    }
}

std::shared_ptr<const AnimatorGraph> MakeGraph() {
    auto graph = std::make_shared<AnimatorGraph>();
    AddOnFoot(*graph);
    AddRiding(*graph);
    AddTutor(*graph);
    // Without further conditions the integer alone starts a dance: 2 enters Dancing2, which is
    // RaiseTheRoof.
    AddRepertoire(*graph, AddNumbered(*graph, "Dancing", 1, Dances()), "DanceAnimation", {});
    // Last, so that a taunt and a state requested in one tick end in the taunt.
    graph->AddTrigger("Taunt");
    // The number only says which taunt; the trigger must be set as well. The prefix ends in a
    // space, so the states are named "Taunt 1" and so on.
    AddRepertoire(*graph, AddNumbered(*graph, "Taunt ", 1, Taunts()), "TauntAnimation", {IsTrue("Taunt")});
    return graph;
}

}  // namespace

const std::shared_ptr<const AnimatorGraph>& RiderAnimatorGraph() {
    static const std::shared_ptr<const AnimatorGraph> graph = MakeGraph();
    return graph;
}

}  // namespace fw::content
