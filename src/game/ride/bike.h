#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/color.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "game/ride/terrain_texture_data.h"

namespace fw {

class AccelTrigger;
class AirSpeedTrigger;
class AudioSource;
class BikeDefinition;
class Game;
class ParticleSystem;
class PlayerBiker;
class RigidBody;
class SkidMark;
class Stick;
class WheelCollider;

/// The layer of riders and bikes. They pass through each other, and the rays that look for the ground ignore them.
inline constexpr int kRacerLayer = 8;

/// One racer's bicycle. The physics engine only carries it on its wheels: each step it sets its own heading and
/// velocity. Its node carries a RigidBody.
///
/// Its x axis points the way it travels. Yaw is the Euler y angle, pitch the z angle (positive lifts the front) and
/// roll the x angle. A heading h points along (cos h, 0, -sin h). Metres, seconds and degrees throughout.
class Bike : public Component {
public:
    using TerrainTexture = TerrainTextureData::TerrainTexture;

    /// Within a pass the bike runs after the race controller and before its rider.
    static constexpr int kOrder = 10;
    /// The index that stands for the bike which the pair's player has selected.
    static constexpr int kSelectedBike = -1;
    /// The sizes of the colliders on `colliderFrame` and `colliderWheels` while riding.
    static constexpr float kFrameBoxMetres = 0.3f, kWheelSphereMetres = 0.16f;
    static constexpr float kRidingAngularDrag = 10;

    Handle<Game> game;                // null in the menu scene
    Handle<PlayerBiker> playerBiker;  // set by the pair
    Handle<Stick> stick;              // likewise
    Handle<RigidBody> rigid;

    // Set by the builder.
    Required<Node> mesh;  // holds the model; leans and bobs
    Required<ParticleSystem> dustParticles, switchParticles;
    Template<ParticleSystem> dustTemplate;
    Required<Node> trail;
    Required<AudioSource> audioSourceRide, audioSourceAir;
    Sound audioClipJump, audioClipLand, audioClipSkid, clipBikeStd, clipBikeHover;
    Required<SkidMark> skidMarkRear, skidMarkFront;
    Required<Node> colliderFrame, colliderWheels;
    Required<WheelCollider> wheelColliderBack, wheelColliderFront;
    PhysicsMaterial materialWheel, materialWheelCrash, materialFrame;
    Required<Node> POVcamera;  // where the race camera goes in the bike views

    // The model's parts, once it is built. The two suspension parts may be missing.
    Handle<Node> frame, fork, suspensionFront, suspensionBack, saddle, crank, handlebar;
    Handle<Node> handleLeft, handleRight, pedalLeft, pedalRight, wheelFront, wheelBack;
    Vec3 wheelFrontLocalRotation, forkLocalRotation;
    int bikeIndex = -1;  // of the built model; -1 forces the next build
    bool suspensionQualityHigh = false;

    // Handling, from SetAttributes.
    float speedLimit = 25;  // the hard cap, outside boosts
    float maxSpeed = 1;
    float maxSpeedAir = 0;
    float skidSpeed = 0;  // a skid ends below it
    float minLoopingSpeed = 0;
    float hardLandingSpeedY = 0;
    float accelPower = 0, brakePower = 0;  // N·m
    float jumpPower = 0, jumpPowerRampUp = 0, jumpTorque = 0;
    float pumpPower = 0, maxPumpPower = 0;          // both negative
    float rot3dspeedAir = 0, rot3dspeedGround = 0;  // degrees a step
    float skidGrip = 0;
    float maxSpeedTurningFactor = 1;  // a computer rider's share of the top speed in a far lean
    float maxSpeedTurningConst = 1;
    bool isHover = false;

    // Measured each step.
    Vec3 currentPosition, lastPosition, lastGroundPosition;
    Vec3 currentVelocity, lastVelocity;
    float currentSpeed = 0;  // reads 0 before the start and after the race
    float currentSpeedXZ = 0, lastSpeedXZ = 0;
    std::array<float, 8> lastSpeedsXZ{};  // entry k is from k + 1 steps ago
    float height = 0;                     // above the ground; 999 without any
    bool inAir = false, inAirPrev = false;
    bool horizontal = false;  // pitched less than 50 degrees
    bool sharpTurn = false, braking = false, leaningFar = false;
    TerrainTexture terrainTexture = TerrainTexture::Gras;

    // Steering and actions.
    float rot3d = 0;     // the wanted heading
    float rot3dnow = 0;  // the current heading
    float rot3dspeed = 0;
    float inAirStartRot3d = 0;
    float inAirTurned = 0;  // since take-off up to the last measured heading, summed step by step
    float leanover = 0;     // -20 to 20; negative while turning towards larger yaw
    float flipSpeed = 0;
    float wheelRotation = 0, crankRotation = 0;
    Vec3 skidVelocity;  // what is left of the old direction of travel
    float skidStartSpeedXZ = 0;
    bool skidRecudeSpeed = false, isSkidBraking = false;
    Vec3 stabalizeEntryPoint;  // zero when unset
    bool pedaling = false, doingBackflip = false, doingFrontflip = false, doingPump = false;
    bool allowTrails = false;

    float timerJump = 0, timerInAir = 0, timerLastJumpSound = 0, timerNextDust = 0;
    float timerHardLanding = 0;   // positive just after a hard landing
    float timerMaxSpeed = 0;      // spent near the top speed without a break
    float timerAccelTrigger = 0;  // 0 unless a boost runs

    // How many zones of each kind the bike is in, and the last ones entered of the two kinds that carry data.
    int stabalizeTrigger = 0, loopingTrigger = 0, airSpeedTrigger = 0, accelTrigger = 0;
    int cameraMoveUpTrigger = 0, cameraMoveDownTrigger = 0, fallOffCubeTrigger = 0, jumpTrigger = 0, pumpTrigger = 0;
    std::array<int, 5> tutorTrigger{};
    Handle<AirSpeedTrigger> airSpeedComponent;
    Handle<AccelTrigger> accelComponent;

    // The model. An index other than kSelectedBike is clamped to the list of bikes.
    const BikeDefinition& GetBikeDefinition(int index) const;
    /// Does nothing when that model is the one built. Throws when the model lacks a part.
    void CreateMesh(int index);
    void SwitchToBike(int index, bool silent);
    void SwitchToBike(std::string_view itemID, bool silent);
    static Node* FindPart(const std::vector<Node*>& nodes, std::string_view name, std::string_view name2 = {});
    void SetAttributes(float speedFactor);
    void ApplyRideAudio(bool hover);
    void SetDustColor(Color color);

    bool hasGroundContact() const;
    bool hasFullGroundContact() const;
    float GetVelocityY() const;
    bool DidMove() const;
    bool StoppedNoEdge() const;
    bool NearMaxSpeed() const;
    bool IsGoingUpRamp() const;
    bool OnSlowTerrain() const;
    bool IsOffCube() const;
    /// Degrees since take-off, the whole way round: a spin of 300 reads 300, not -60. Each step turns far less than
    /// half a turn, so its shortest angle is the way that the bike really went.
    float TurnedInAir() const { return inAirTurned + DeltaAngle(inAirStartRot3d + inAirTurned, rot3dnow); }

    // The drive: one of these each step on the ground.
    void doAccelerate();
    void doBrake();
    void doRole(bool withPedaling);
    void doKeepSpeed();

    void doJump();
    void doJumpRampUp();
    void DoPump();
    void doSkid(float skidStrength);
    /// Swings the bike across its way and brings it to a stand, until the next Reset.
    void doSkidBrake();
    void doCrash();
    void EnableCrashColliders(bool crash);
    /// Upright and a little above where it is, with its heading kept.
    void Reset();
    /// The zero position means in place, and then a rotation of 0 keeps the yaw.
    void Reset(Vec3 resetPosition, float rotation, bool enableTrails);
    void DisableTrails();
    void PlayDust();
    static float RandomNegativePositiveMinMax(float min, float max);

    /// Writes the body's velocity. The step calls it, and the start signal once.
    void Velocity();

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    int Order(Hook) const override { return kOrder; }

    int ResolveIndex(int index) const;
    void FindParts();
    void AddCollider(Node& part, bool wheel);
    void SetSuspension(bool rotating, Node* part, WheelCollider& wheelCollider, Node& wheel, float distance);

    /// Signed, in (-180, 180].
    float Pitch() const;
    bool IsRaceOn() const;
    void RememberLastStep();
    void MeasureVelocity();
    void MeasureGround();
    void MeasureAttitude();
    void Hover();
    void LimitCrash();
    void SetRearTorques(float motor, float brake);

    void Rotations();
    void UnwindHeadings();
    float ChooseTurnStep();
    void TurnAndLean(float turnStep);
    void LeanOnTarget();
    void TurnBody(float previousHeading, float turnStep);
    void PoseModel();

    void ApplySpeedZones();
    void FlyOnBoost();
    void ControlOnGround();
    float CappedSpeed(float speed) const;
    void FollowLoop();
    void FollowHeading(float speed, float verticalSpeed);
    void ControlInAir(float startYaw);
    void EaseRotationTowards(Vec3 angles, float share);

    void EnterGate(Collider& trigger);
    void EnterBoost(Collider& trigger);
    /// Null for a zone that is not counted.
    int* ZoneCounter(std::string_view zoneName);

    void DrawSkidMarks();
    void EmitDust();
    void PlaySounds();
    void PlayClip(const Sound& clip, float volume) const;
};

}  // namespace fw
