#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_name.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class Animator;
class AudioSource;
class Bike;
class CharacterDefinition;
class Game;
class GameEngineAnimatedCharacter;
class GhostFire;
class ParticleSystem;
class PlayerBiker;
class RigidBody;
class TrailRenderer;
struct IkGoals;

/// The stickman rider. It builds the selected character's body, seats it on the bike or walks it over the ground,
/// chooses its animations, and throws it as a ragdoll in a crash. Its node carries an Animator and a sensor RigidBody.
///
/// A heading h, in degrees, points along (cos h, 0, -sin h).
class Stick : public Component {
public:
    /// From Stand to TutorDisappointed each is also the name of an animator trigger.
    enum class AnimationState {
        Unknown = -99,
        DanceAnimation = -2,
        StandUp,
        None,
        Stand,
        Run,
        Walk,
        Stumble,
        ChearJump,
        BikeSit,
        BikeSitStable,
        BikeAir,
        BikeStretchLegs,
        JumpDown,
        JumpUp,
        JumpLand,
        JumpAir,
        TrickBackflip,
        TrickFrontflip,
        HardLanding,
        TutorIdle,
        TutorSuccess1,
        TutorSuccess2,
        TutorSuccess3,
        TutorSuccess4,
        TutorDisappointed,
        End,
    };
    static const AnimatorName& NameOf(AnimationState state);

    static constexpr int kTauntCount = 20;
    static constexpr int kDanceCount = 3;
    /// Within a pass the rider runs after the race controller and the bike, and before its flame and the camera.
    static constexpr int kOrder = 20;

    // Values of `jump`. The jump has risen once its animation has ended.
    static constexpr int kPumping = 1, kJumpRising = 2, kJumpRisen = 3;
    // Values of `land`.
    static constexpr int kLanding = 1, kHardLanding = 2;
    // Values of `faint`.
    static constexpr int kLaunched = 1, kFalling = 2;
    // Values of `tutor`.
    static constexpr int kTutorTalking = 1, kTutorPleased = 2, kTutorDisappointed = 3;
    // Values of `stretchLeg`.
    static constexpr int kNoLeg = -1, kLeftLeg = 0, kRightLeg = 1;

    // Set by the builder.
    Required<Node> bodyCollider;  // the crash sensor's shape
    Required<Node> cap;           // holds the hat; has a BoxCollider and a RigidBody
    Required<TrailRenderer> trail;
    Required<ParticleSystem> switchPlayerParticles;
    Handle<GhostFire> ghostFire;
    Required<AudioSource> audioImpactBody;  // yells too
    Required<AudioSource> audioImpactBone;
    std::vector<Sound> clipsYell, clipsImpactBody, clipsImpactBone;
    Sound audioClipPain, audioClipPaingirl, audioClipPump;

    Handle<Animator> animator;
    Handle<GameEngineAnimatedCharacter> animatedCharacter;  // null until a body is built
    Handle<Game> game;                                      // null in the menu scene
    Handle<PlayerBiker> playerBiker;                        // set by the pair
    Handle<Bike> bike;                                      // likewise
    int bikerIndex = -1;                                    // of the built character; -1 forces the next build

    bool active = false;  // the crash sensor is in use
    bool isGirl = false;
    bool isGhost = false;
    bool isSad = false;  // idles as a loser
    bool isRiding = false;
    bool isStanding = false;  // on the pedals
    bool forceStanding = false;
    bool allowTrails = false;
    float standPos = 0;  // m out of the saddle
    int stretchLeg = kNoLeg;

    Vec3 pos3d;
    Vec3 runTo;
    Vec2 runDir;           // x and z
    float speed = 0;       // factor on foot
    float curSpeed = 0;    // m per 1/60 s
    float rot3d = 0;       // the wanted heading
    float rot3dnow = 0;    // the current heading
    float rot3dhead = 0;   // where the head looks while riding
    float rot3dspeed = 0;  // degrees per 1/60 s
    bool rotationFixed = false;
    bool dontRun = false, dontMove = false, dontWalk = false;

    /// The action counters. 0 is idle, and at most one action runs at a time.
    int run = 0, faint = 0, standup = 0, chearJump = 0, dance = 0, trip = 0, waitMs = 0, chear = 0;
    int jump = 0, land = 0, trick = 0, tutor = 0;
    AnimationState animationState = AnimationState::Unknown;  // the last one requested
    float timer = 0;                                          // s in the current action
    float timerTrick = 0;                                     // s
    float life = 0;                                           // s since Reset

    int colliding = 0;          // what the crash sensor touches
    std::string lastCollision;  // the physics material of the last counted contact

    bool playedPain = false;
    float timerLastYell = 0, timeBeforeAllowYell = 0, timerLastPump = 0;  // s
    float timeSinceCollisionSound = 0, timeSinceBoneSound = 0;            // s
    float IKWeightLeftFoot = 0, IKWeightRightFoot = 0, IKWeightHead = 0;

    // The body. An index of -1 is the pair's selection; others are clamped to the list of characters.
    void CreateAnimatedCharacter(int index);
    const CharacterDefinition& GetCharacterDefinition(int index) const;
    void SwitchToAnimatedCharacter(int index, bool silent);
    void SwitchToAnimatedCharacter(std::string_view itemID, bool silent);
    Game* globalGame() const { return game; }
    void SetBodyColliderActive(bool value);
    void ShowTrail(bool show);
    void OnPlayback(bool playbackMode);

    // Placement.
    void Position();
    void Rotations();
    void LookAt();
    void SetRot3d(Vec3 lookAt);

    // Riding. Nothing here changes the pose of a rider who has crashed.
    void doRiding();
    void doBikeSit(bool stable);
    void doBikeAir();
    void doBikeStretchLegs();
    void doStretchLeg(bool stretch, bool rightLeg);
    void doPump();
    void doJumpUp();
    void doJumpAir();
    void doJumpLand(bool hardLanding);

    // On foot.
    void doStand();
    void doRun();
    bool canRun() const;
    void doChearJump();
    /// 0 is the cheering jump, 1 to 3 a dance.
    void doChear(int type);
    void doDance(int type);
    void doTrip(bool randomType);
    /// 1 to 20.
    void doTaunt(int taunt);
    void doTutorTalkAndIdle();
    /// 1 to 4.
    void doTutorSuccess(int success);
    void doTutorDisappointed();
    void resetStats(bool resetTimer);

    // The animator.
    void Anim();
    void SetAnimationState(AnimationState newState, int param = 0);
    void resetTriggers();
    static constexpr uint32_t getHash(AnimatorName anim) { return anim.hash; }
    /// An action counts as running during its first 0.3 s, whatever the animator shows.
    bool IsAnimationRunning(AnimationState state) const;
    bool IsAnimationRunning(AnimatorName anim, bool checkAnimationState) const;
    bool CanResetAnimation(AnimatorName anim) const;
    bool IsTauntRunning() const;
    bool IsTutorRunning() const;

    // The crash.
    void doFaint(bool onSide);
    void doMultiplayerFaint(Vec3 force);
    void doStandUp();
    void EndFaint();
    /// Makes the rider an animated one again.
    void Reset(bool enableTrails);
    bool HasCrashed() const { return faint > 0; }
    bool isPhysics() const { return faint != 0; }
    void LooseCap();
    void ResetCap();
    void ResetCollision();
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

    // The voice.
    void OnChildCollision(const Contact& contact);
    bool CanPlayCrashSounds() const { return true; }
    /// Once until the next Reset.
    void PlayPainSound();
    void PlayImpactBody(float volume);
    /// The chance is in percent.
    void PlayImpactBone(int chance);
    void CheckYell();
    void PlayYell();
    void PlayYellDelayed();

private:
    static constexpr AnimatorName kStandUpBack = "StandUpBack", kStandUpFront = "StandUpFront";
    /// A node's +z is its forward, while headings count from +x.
    static constexpr float kHeadingToYaw = 90;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    int Order(Hook) const override { return kOrder; }

    int ResolveIndex(int index) const;
    void RemoveBody();
    void PrepareRagdoll();
    void TakeOverHat();
    Node& Head() const;

    bool ShouldStandOnPedals() const;
    void PlaceOnSaddle();
    void PlaceOnGround();
    void TurnTowardsHeading();
    void SetIkGoals(IkGoals& goals);
    void LookAhead(IkGoals& goals);
    void HoldOnToBike(IkGoals& goals);

    void ClearCounters();
    /// Clears the counters and the timer.
    void BeginAction();
    void BeginRidingPose(AnimationState state);
    float GroundError() const;
    Vec2 ToRunTarget() const;
    void StepAlongRunDir();
    void StepStumble();
    void StepStandUp();
    void StepChearJump();
    void StepDance();
    void StepWait();
    void StepJump();
    void StepLanding();
    void StepTowardsTarget(float distance);
    void ChooseRestingPose();

    void StepCrash();
    void PullArms(float force);
    bool CountsAsContact(const Contact& contact) const;
    void PlayPainClip();
    void PauseYelling();

    Handle<RigidBody> sensor;
    Quat capLocalRotation;  // of the hat on the head
    Vec3 capLocalPosition;
    bool playbackAnimatorWasEnabled = false;
    /// The goals trail the bike by one frame, as the rider's own node does when they are applied.
    Vec3 prevIKRightHand, prevIKLeftHand, prevIKRightFoot, prevIKLeftFoot;
};

/// Passes the contacts of a ragdoll's body up to its rider.
class CollisionForwarder : public Component {
public:
    void OnContactBegin(const Contact& contact) override;
};

}  // namespace fw
