/*
 * Tests the rider through a whole ride: limbs on the bike, jumping, crashing, sensing obstacles,
 * changing character, and gestures on foot. The fixture starts a ride on level ground and then
 * records the name of each clip that is played. Riding tests hold the sticks and let the race
 * update the rider; others call the stick's do... methods themselves. For those, the race update
 * must first be stopped, by setting start to 0 or by Dismount, where it would otherwise overrule
 * the request. Results are read from the animator state, the stick's phase counters and the
 * positions of the bones.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "game/race/global.h"
#include "game/ride/game_engine_animated_character.h"
#include "game/ride/ghost_fire.h"
#include "game/ride/idle_state_behaviour.h"
#include "game/ride/ride_test.h"

namespace fw {
namespace {

using State = Stick::AnimationState;

class StickTest : public RideTest {
protected:
    StickTest() {
        // The ground comes first, since StartRide waits for the bike to settle on it. Starting at
        // x = -150 leaves 350 m of road ahead.
        LayGround();
        StartRide({-150, 0, 1});
        // Added after StartRide, so the sounds of setting up are not in the list.
        GetAudio().onPlayed.Add([this](const AudioClip& clip, float) { sounds.push_back(clip.Name()); });
    }

    /// As on the podium, where the race leaves a rider standing.
    void Dismount() {
        // Stops the rider update in the physics step, which would otherwise carry on with him as a
        // rider. The half second lets the change to standing finish.
        Global::global()->playersReady = false;
        stick->doStand();
        RunFor(0.5f);
    }
    void RideAs(std::string_view id) {
        stick->SwitchToAnimatedCharacter(id, true);
        stick->doRiding();
        Tick();
    }
    // Counts over the whole test so far. To count what one action plays, take the difference from
    // an earlier call.
    int Played(std::string_view prefix) const {
        return int(std::ranges::count_if(sounds, [&](const std::string& name) { return name.starts_with(prefix); }));
    }
    bool Shows(AnimatorName state) const { return stick->animator->IsInState(state); }
    // Looked up afresh each time, because switching the character replaces the body.
    GameEngineAnimatedCharacter& Body() const { return *stick->animatedCharacter; }

    std::vector<std::string> sounds;
};

TEST_F(StickTest, HandsAndFeetStayOnEveryBikeThroughASprintAJumpAndATurn) {
    // Everything runs again for each bike, as the grips and pedals differ. The reset puts each one
    // back at the start of the road.
    for (int index = kSlowestBike; index <= kFastestBike; ++index) {
        bike->SwitchToBike(index, true);
        pair->Reset({-150, 0.1f, 1}, 0);
        RunFor(0.5f);
        // These hide the fixture's fields of the same name, which keep the maximum over the whole
        // ride; here each bike is judged on its own.
        float handGap = 0, footGap = 0;
        for (int tick = 0; tick < 360; ++tick) {
            // Sprints for 280 ticks, then turns for 80. Within the sprint the rider pumps on ticks
            // 111 to 139, lets go, and jumps on tick 150 alone.
            leftStick = tick < 280 ? Vec2{1, 0} : Vec2{0, 1};
            rightStick = tick == 150 ? kJumpButton : tick > 110 && tick < 140 ? kPumpButton : Vec2();
            Tick();
            handGap = std::max({handGap, Distance(Body().boneLeftHand->Position(), bike->handleLeft->Position()),
                                Distance(Body().boneRightHand->Position(), bike->handleRight->Position())});
            footGap = std::max({footGap, Distance(Body().boneLeftFoot->Position(), bike->pedalLeft->Position()),
                                Distance(Body().boneRightFoot->Position(), bike->pedalRight->Position())});
        }
        // The limbs trail the bike by a frame, and an ankle belongs 0.17 from its pedal.
        EXPECT_LT(handGap, 0.12f) << index;
        EXPECT_LT(footGap, 0.28f) << index;
        // Released so that the next bike settles without being driven. The right stick has been
        // centred since tick 151.
        leftStick = {};
    }
}

TEST_F(StickTest, StretchingALegFreesOnlyThatFoot) {
    game->start = 0;  // keeps the race's hands off the rider
    stick->doStretchLeg(true, true);
    RunFor(0.4f);
    EXPECT_TRUE(Shows("BikeStretchLegs"));
    // Far beyond what riding allows a foot, while the other one must stay as close as usual.
    EXPECT_GT(Distance(Body().boneRightFoot->Position(), bike->pedalRight->Position()), 0.4f);
    EXPECT_LT(Distance(Body().boneLeftFoot->Position(), bike->pedalLeft->Position()), 0.2f);
}

TEST_F(StickTest, JumpRunsThroughItsPhasesAndFreesThePedalsAgain) {
    EXPECT_TRUE(Shows("BikeSitStable"));
    // Two seconds of riding give him speed before the crouch.
    leftStick = {1, 0};
    RunFor(2);
    rightStick = kPumpButton;
    RunFor(0.3f);
    EXPECT_TRUE(Shows("JumpDown"));

    // The stick passes through the centre for a tick, so that the jump comes as a push of its own
    // and not as a swing from the pump position.
    rightStick = {};
    Tick();
    rightStick = kJumpButton;
    Tick();
    rightStick = {};
    EXPECT_EQ(stick->jump, Stick::kJumpRising);
    // RunUntil returns false when its time is up. Each phase is asserted, because the next one can
    // only be awaited once it has been reached.
    ASSERT_TRUE(RunUntil([&] { return stick->jump == Stick::kJumpRisen; }, 0.6f));
    EXPECT_TRUE(Shows("JumpAir"));
    ASSERT_TRUE(RunUntil([&] { return Shows("JumpLand"); }, 1.5f));
    ASSERT_TRUE(RunUntil([&] { return stick->land == 0; }, 0.5f));
    EXPECT_TRUE(Shows("BikeSit"));
}

// No tick passes after the assertion, so only a request that takes effect at once can show. The
// one for the air phase does not while the fade lasts; the landing does.
TEST_F(StickTest, LandingCutsIntoAFadeWhereOtherStatesWait) {
    stick->doJumpUp();
    Tick();
    ASSERT_TRUE(stick->animator->IsInTransition());
    stick->doJumpAir();
    EXPECT_FALSE(Shows("JumpAir"));
    stick->doJumpLand(true);
    EXPECT_TRUE(Shows("HardLanding"));
}

TEST_F(StickTest, CrashThrowsTheRiderOnceAndPutsHimBackAfterTwoSeconds) {
    leftStick = {1, 0};
    RunFor(2);
    stick->doFaint(false);
    // Worked out after the first faint and before the repeated requests, which must not launch him
    // again or sit him down. At a speed of 10 the upward part is 3 * 10 + 30 = 60. A tick in
    // between would let gravity change the velocity.
    const Vec3 launch{3 * bike->lastVelocity.x, 3 * bike->lastSpeedXZ + 30, 3 * bike->lastVelocity.z};
    stick->doFaint(true);
    stick->doBikeSit(true);
    EXPECT_EQ(Body().bodyPelvis->velocity, launch);
    stick->PlayPainSound();
    stick->PlayPainSound();
    EXPECT_EQ(Played("pain"), 2);

    stick->LooseCap();
    // Looks just before and, with the next run, just after the two seconds: at 1.95 s he still
    // lies there, at 2.15 s he rides.
    RunFor(1.95f);
    EXPECT_EQ(stick->faint, Stick::kFalling);
    EXPECT_NEAR(stick->pos3d.y, 0.25f, 0.25f);
    EXPECT_GT(Played("body_impact"), 0);
    // The cap has come away from the head. Once he is back it sits about half a metre from the
    // head bone again.
    EXPECT_GT(Distance(stick->cap->Position(), Body().boneHead->Position()), 1);

    RunFor(0.2f);
    EXPECT_TRUE(stick->isRiding);
    EXPECT_FALSE(Body().isRagdoll);
    EXPECT_NEAR(Distance(stick->cap->Position(), Body().boneHead->Position()), 0.5f, 0.05f);
    EXPECT_LT(Distance(Body().bonePelvis->Position(), bike->saddle->Position()), 0.5f);
}

TEST_F(StickTest, SensorIgnoresWheelsAndTheTutorialsCones) {
    game->start = 0;  // keeps the race's hands off the rider
    const struct {
        const char* material;
        bool isTutor;
        int contacts;
    } cases[] = {{"Bridge", false, 1}, {"WheelCrash", false, 0}, {"Cone", false, 1}, {"Cone", true, 0}};
    for (const auto& test : cases) {
        game->isTutor = test.isTutor;
        Node& obstacle = GetScene().AddNode("Obstacle");
        // The node stays at the origin and the centre carries the offset, so moving the node up by
        // 10 m lifts the sphere clear of him.
        obstacle.Add<SphereCollider>(0.2f, stick->bodyCollider->Position() + kUp * 0.4f).SetMaterial({test.material});
        Tick(2);
        EXPECT_EQ(stick->colliding, test.contacts) << test.material;
        obstacle.SetPosition(kUp * 10.0f);
        Tick(2);
        // The end of the contact is counted too, so each case starts from 0.
        EXPECT_EQ(stick->colliding, 0) << test.material;
    }
}

TEST_F(StickTest, SwitchingCharacterExchangesBodyHatAndFlame) {
    const struct {
        const char* id;
        bool hasHat, isGhost;
    } cases[] = {{"dusty", true, false}, {"wisp", false, true}, {"coach", true, false}};
    for (const auto& test : cases) {
        RideAs(test.id);
        // A single skinned mesh means that the previous body is gone and has not been left under
        // the stick.
        EXPECT_EQ(stick->GetNode().GetAllInChildren<SkinnedMeshRenderer>().size(), 1u) << test.id;
        EXPECT_EQ(stick->cap->IsActive(), test.hasHat) << test.id;
        EXPECT_EQ(stick->cap->ChildCount(), int(test.hasHat)) << test.id;
        EXPECT_EQ(stick->ghostFire->GetNode().IsActive(), test.isGhost) << test.id;
        EXPECT_EQ(Body().boneHead->layer, kRacerLayer);
    }
    const Handle<GameEngineAnimatedCharacter> last = Body();
    // Depends on the order of the cases: coach, the last one ridden, is also the end of the list,
    // so the body he already has is kept.
    stick->CreateAnimatedCharacter(99);
    EXPECT_EQ(stick->animatedCharacter.Get(), last.Get()) << "an index past the list is its last character";
}

TEST_F(StickTest, BoostMakesBoysYellTwiceAndLeavesGirlsAndGhostsSilent) {
    for (const auto& [id, expected] : {std::pair{"ollie", 2}, {"poppy", 0}, {"wisp", 0}}) {
        RideAs(id);
        RunFor(4.1f);
        // Taken after the wait, so yells from the rider before are not counted for this one. The
        // half second below leaves time for the delayed ones.
        const int before = Played("yell");
        stick->PlayYellDelayed();
        stick->PlayYellDelayed();
        RunFor(0.5f);
        EXPECT_EQ(Played("yell") - before, expected) << id;
    }
}

TEST_F(StickTest, OnFootHeRunsToHisTargetAndTurnsTheShortWay) {
    Dismount();
    // Six metres straight ahead along z, which he must cover within 1.6 s. The height is left out
    // of the comparison below.
    const Vec3 target = stick->pos3d + Vec3{0, 0, 6};
    stick->runTo = target;
    RunFor(0.6f);
    EXPECT_TRUE(Shows("Run"));
    EXPECT_LT(Angle(stick->GetNode().Forward(), kForward), 1);
    RunFor(1);
    EXPECT_LT(Distance(stick->GetNode().Position(), {target.x, 0, target.z}), 0.11f);
    EXPECT_EQ(stick->animationState, State::Stand);

    stick->rotationFixed = true;
    // From 170 to -170 is 20 degrees by way of 180 but 340 by way of 0. One tick takes half of the
    // short way and lands on 180; DeltaAngle treats 180 and -180 as equal.
    stick->rot3dnow = 170;
    stick->rot3d = -170;
    Tick();
    EXPECT_NEAR(DeltaAngle(stick->rot3dnow, 180), 0, 1e-3f);
}

TEST_F(StickTest, TauntSurvivesAStateRequestAndGesturesEndByThemselves) {
    Dismount();
    stick->animationState = State::Unknown;
    stick->doTaunt(7);
    // Comes right after the taunt and must not cancel it. The taunt is not reported as running
    // after the first tick, yet it shows a second later.
    stick->doStand();
    Tick();
    EXPECT_FALSE(stick->IsTauntRunning());
    RunFor(1);
    EXPECT_TRUE(Shows("Taunt 7"));
    EXPECT_TRUE(RunUntil([&] { return !stick->IsTauntRunning(); }, 2));

    stick->doChearJump();
    EXPECT_TRUE(RunUntil([&] { return stick->chearJump == 0; }, 1.3f));
    stick->doTrip(false);
    EXPECT_TRUE(RunUntil([&] { return stick->trip == 0; }, 1.3f));

    stick->doDance(3);
    // Starting from 3 the dances go on to 1 and then 2, so the number wraps around.
    for (const char* dance : {"Dancing3", "Dancing1", "Dancing2"})
        EXPECT_TRUE(RunUntil([&] { return Shows(dance); }, 3.5f)) << dance;

    stick->doTutorSuccess(4);
    ASSERT_TRUE(RunUntil([&] { return Shows("TutorSuccess4"); }, 0.2f));
    // Here running out of time is the expected result: unlike the gestures above, this one is
    // still running after 12 s.
    EXPECT_FALSE(RunUntil([&] { return !stick->IsTutorRunning(); }, 12));
}

TEST_F(StickTest, StandingUpPlaysToItsEndAndLeavesTheBodyStraight) {
    Dismount();
    stick->doMultiplayerFaint({40, 10, 10});
    RunFor(1.8f);
    stick->doStandUp();
    RunFor(1);
    // Which of the two plays depends on how the thrown body came to lie, so either is accepted.
    EXPECT_TRUE(Shows("StandUpBack") || Shows("StandUpFront"));
    EXPECT_TRUE(RunUntil([&] { return stick->standup == 0; }, 0.6f));
    EXPECT_LT(Angle(Body().GetNode().LocalRotation(), Quat()), 0.1f);
}

TEST_F(StickTest, OnlyALoserIdlesSadly) {
    IdleStateBehaviour behaviour("TauntAnimation", {0, 0, 0});
    for (const bool isSad : {false, true}) {
        stick->isSad = isSad;
        std::set<int> drawn;
        // Enough draws to see every value: at even odds, one of three would be missed 60 times in
        // a row about 3 times in 100 billion.
        for (int draw = 0; draw < 60; ++draw) {
            behaviour.OnMachineEnter(*stick->animator);
            drawn.insert(stick->animator->GetInteger("TauntAnimation"));
        }
        // The two moods share only the value 1.
        EXPECT_EQ(drawn, (isSad ? std::set{1, 8, 9} : std::set{0, 1, 2}));
    }
}

}  // namespace
}  // namespace fw
