/*
 * Checks the riders' models and movements on the real animator, skeleton and physics. The fixture
 * puts one rider's body under an owner node that carries the animator, and the tests play states
 * on it or switch it to a ragdoll, then measure how its bones move from tick to tick.
 */
#include "content/models/riders.h"

#include <set>

#include "content/animations/rider_animator.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "game/ride/game_engine_animated_character.h"
#include "support/engine_test.h"

namespace fw {
namespace {

class RidersTest : public EngineTest {
protected:
    RidersTest() {
        // Has to come first, as the template looked up below exists only once the riders are
        // registered.
        content::RegisterRiders();
        owner = GetScene().AddNode("Owner");
        animator = owner->Add<Animator>(content::RiderAnimatorGraph());
        body = GameEngineAnimatedCharacter::InstantiateCharacter(
            Templates().Find<GameEngineAnimatedCharacter>("Rider_ollie"), *owner, nullptr, {}, {}, animator);
    }

    std::vector<Vec3> Extremities() const {
        return {body->boneLeftHand->Position(), body->boneRightHand->Position(), body->boneLeftFoot->Position(),
                body->boneRightFoot->Position(), body->boneHead->Position()};
    }

    Handle<Node> owner;
    Handle<Animator> animator;
    Handle<GameEngineAnimatedCharacter> body;
};

TEST_F(RidersTest, EveryRiderHasACoarseMeshThatFourCanShareAFrameWith) {
    EXPECT_EQ(Templates().Names().size(), 16u);
    for (const std::string& name : Templates().Names()) {
        int triangles = 0;
        const auto rider = Templates().Find(name).Build();
        for (const MeshRenderer* renderer : rider->GetAllInChildren<MeshRenderer>())
            triangles += renderer->coarseMesh->TriangleCount();
        // Four riders at this limit stay below 5200 triangles in a frame.
        EXPECT_LT(triangles, 1300) << name;
    }
}

TEST_F(RidersTest, EveryClipMovesWithoutJumping) {
    for (const std::string& state : animator->Graph()->StateNames()) {
        animator->Play(state);
        Tick();
        float travelled = 0;
        // The first tick is taken above, so the jump from the previous state's pose isn't
        // measured. The loop stops short of the clip's length, which leaves out the seam where a
        // clip may start over.
        for (int tick = 2; tick < int(animator->Graph()->ClipOf(state).Length() * kTicksPerSecond); ++tick) {
            const std::vector<Vec3> before = Extremities();
            Tick();
            const std::vector<Vec3> after = Extremities();
            for (size_t i = 0; i < after.size(); ++i) {
                ASSERT_LT(Distance(before[i], after[i]), 0.6f) << state << " at tick " << tick;
                travelled += Distance(before[i], after[i]);
            }
        }
        EXPECT_GT(travelled, 0.1f) << state;
    }
}

TEST_F(RidersTest, TwentyDifferentTauntsEachEndByThemselves) {
    std::set<int> fingerprints;
    for (int taunt = 1; taunt <= 20; ++taunt) {
        const std::string state = "Taunt " + std::to_string(taunt);
        animator->SetInteger("TauntAnimation", taunt);
        animator->SetTrigger("Taunt");
        RunFor(1);
        ASSERT_TRUE(animator->IsInState(state));
        // Folds the hand's position into one number: (0.2, 1.1, 0.3) gives 1000 * (0.2 + 11 + 30)
        // = 41200. Two taunts with the same number would leave the set below 20.
        fingerprints.insert(RoundToInt(1000 * Dot(body->boneRightHand->Position(), Vec3{1, 10, 100})));
        // The taunt must still be playing 1.9 s after its trigger and must then leave its state
        // unprompted.
        RunFor(0.9f);
        EXPECT_TRUE(animator->IsInState(state));
        EXPECT_TRUE(RunUntil([&] { return !animator->IsInState(state); }, 1.5f)) << state;
    }
    EXPECT_EQ(fingerprints.size(), 20u);
}

TEST_F(RidersTest, RagdollHoldsTogetherSettlesAndIsPosedAgain) {
    constexpr int kLayer = 8;
    // The body's parts overlap, so they share a layer that doesn't collide with itself; otherwise
    // they would push each other apart.
    Physics().SetLayersCollide(kLayer, kLayer, false);
    // Two units high and centred at -1, so its top is at y = 0, the height the parts are compared
    // with after settling.
    GetScene().AddNode("Ground").Add<BoxCollider>(Vec3{400, 2, 400}, Vec3{0, -1, 0});
    std::vector<Vec3> rest;
    for (RigidBody* part : body->ragdollBodyParts) {
        part->GetNode().layer = kLayer;
        part->continuousCollision = true;
        rest.push_back(part->GetNode().LocalPosition());
    }
    // A joint that only turns leaves its part's local position alone, so a change from the rest
    // position means that the joint has come apart. Part 0 is left out.
    auto widestGap = [&] {
        float gap = 0;
        for (size_t i = 1; i < rest.size(); ++i)
            gap = std::max(gap, Distance(body->ragdollBodyParts[i]->GetNode().LocalPosition(), rest[i]));
        return gap;
    };

    for (const Vec3& launch : {Vec3{0, 30, 0}, {17, 81, 0}, {51, 81, 0}, {-40, 105, 60}}) {
        SCOPED_TRACE(launch.y);
        owner->SetPosition(kUp);
        animator->Play("BikeSit");
        Tick(2);
        body->EnableRagdoll();
        // Only the pelvis is thrown, so the jolt reaches the other parts through their joints.
        body->bodyPelvis->velocity = launch;
        float gapInFlight = 0, height = 0;
        for (int tick = 0; tick < 6 * kTicksPerSecond; ++tick) {
            Tick();
            gapInFlight = std::max(gapInFlight, widestGap());
            height = std::max(height, body->bonePelvis->Position().y);
        }
        EXPECT_LT(gapInFlight, 0.3f);
        EXPECT_LT(height, 10);
        EXPECT_LT(widestGap(), 0.02f);
        for (RigidBody* part : body->ragdollBodyParts) {
            EXPECT_LT(Length(part->velocity), 0.3f) << part->GetNode().name;
            EXPECT_GT(part->GetNode().Position().y, 0) << part->GetNode().name;
        }

        body->EnableAnimation();
        Tick();
        // Much stricter than after settling: going back to animation must restore the rest
        // positions, not just come near them.
        EXPECT_LT(widestGap(), 1e-5f);
        EXPECT_LT(Distance(body->bonePelvis->Position(), owner->Position()), 0.5f);
    }
}

}  // namespace
}  // namespace fw
