/*
 * Puts together a racer: a bike with its physics, effects and sounds, a rider beside it in the
 * tree, and an arrow. BuildPair is registered as a template and creates the nodes that PlayerBiker
 * and Bike refer to. The bikes' looks are separate templates, one for each row of the data file,
 * so a pair is built without a visible bike model. PoseOutsideRace adds a component that keeps the
 * rider in a fitting pose on every late update. Here forward is +x.
 */
#include "content/models/pair_builder.h"

#include "content/models/bike_models.h"
#include "content/models/stick_builder.h"
#include "content/sounds/sound_names.h"
#include "engine/audio/audio_source.h"
#include "engine/core/data_file.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/skid_mark.h"
#include "game/ride/stick.h"

namespace fw::content {
namespace {

constexpr float kAxleMetres = 0.78f;  // before and behind the origin
constexpr float kHubHeightMetres = 0.48f;
constexpr Color kDustColor = Color::Hex(0xF1E3C6, 0.55f);
constexpr Color kArrowColor = Color::Hex(0xFF8A1F);

// `x` places the wheel before or behind the origin. The hub is as high as the radius is long, so
// the tyre just touches the level of the bike's origin.
WheelCollider& AddWheel(Node& bike, std::string name, float x, const DataValue& tuning) {
    auto& wheel = bike.AddChild(std::move(name), {x, kHubHeightMetres, 0}).Add<WheelCollider>();
    wheel.radius = kHubHeightMetres;
    wheel.springForce = tuning.Get<float>("springForce");
    wheel.damper = tuning.Get<float>("damper");
    wheel.forwardGrip = tuning.Get<float>("forwardGrip");
    wheel.sideGrip = tuning.Get<float>("sideGrip");
    wheel.leastLoad = tuning.Get<float>("leastLoad");
    return wheel;
}

void AddBody(Bike& bike) {
    const DataValue tuning = DataValue::Load("ride.json");
    Node& node = bike.GetNode();
    auto& body = node.Add<RigidBody>();
    body.mass = tuning.Get<float>("mass");
    body.inertia = tuning.Get<Vec3>("inertia");
    body.centerOfMass = tuning.Get<Vec3>("centerOfMass");
    body.angularDrag = Bike::kRidingAngularDrag;
    body.maxAngularSpeed = tuning.Get<float>("maxAngularSpeed");
    // Sweeps the body along its path, so that a fast bike does not pass through thin obstacles
    // between two steps.
    body.continuousCollision = true;
    bike.wheelColliderBack = AddWheel(node, "WheelColliderBack", -kAxleMetres, tuning["wheel"]);
    bike.wheelColliderFront = AddWheel(node, "WheelColliderFront", kAxleMetres, tuning["wheel"]);

    // While it rides the bike sets its own speed, so nothing that it touches may hold it back.
    bike.materialWheel = {"Wheel", 0};
    bike.materialWheelCrash = {"WheelCrash", 0.8f, 0.3f};
    bike.materialFrame = {"Frame", 0.5f, 0.2f};

    bike.colliderFrame = node.AddChild("ColliderFrame");
    // The frame starts without friction too; `materialFrame`, with its 0.5, is only stored on the
    // bike here.
    bike.colliderFrame->Add<BoxCollider>(Vec3{Bike::kFrameBoxMetres}, Vec3{0, 0.8f, 0}).SetMaterial({"Frame", 0});
    bike.colliderWheels = node.AddChild("ColliderWheels");
    for (const float x : {-kAxleMetres, kAxleMetres})
        bike.colliderWheels->Add<SphereCollider>(Bike::kWheelSphereMetres, Vec3{x, kHubHeightMetres, 0})
            .SetMaterial(bike.materialWheel);
}

// Sets what both kinds of dust share: one short burst that grows, slows down and fades. Callers
// still have to set speed, lifetime, size and spread.
ParticleSystem& AddDust(Node& node, int count) {
    ParticleSystem& dust = AddParticles(node);
    dust.looping = false;
    dust.duration = 0.05f;
    dust.burst = count;
    dust.startColor = kDustColor;
    dust.drag = 3;
    dust.sizeOverLife = {0.4f, 1, 1.3f};
    dust.alphaOverLife = {1, 0.6f, 0};
    return dust;
}

void BuildDustPuff(Node& node) {
    ParticleSystem& puff = AddDust(node, 2);
    puff.direction = Normalized(Vec3{1, 0.7f, 0});
    puff.coneAngle = 35;
    puff.birthRadius = 0.12f;
    puff.startSpeed = {2, 4};
    puff.startLifetime = {0.35f, 0.6f};
    puff.startSize = {0.3f, 0.55f};
}

void BuildSkidTrail(Node& node) {
    constexpr Color kRubber = Color::Hex(0x1E1812, 0.38f);
    auto& trail = node.Add<TrailRenderer>();
    trail.liesFlat = true;
    trail.startWidth = trail.endWidth = 0.24f;
    trail.minVertexDistance = 0.5f;
    trail.startColor = kRubber;
    // Keeping the same colour at alpha 0 lets the mark fade out without a change of hue.
    trail.endColor = kRubber.WithAlpha(0);
}

SkidMark& AddSkidMark(Node& bike, std::string name, float x) {
    constexpr float kAboveGroundMetres = 0.1f;  // the origin sinks into the ground as the suspension works
    auto& mark = bike.AddChild(std::move(name), {x, kAboveGroundMetres, 0}).Add<SkidMark>();
    mark.trailrenderSkidMarkTemplate = Template<TrailRenderer>("SkidMark", BuildSkidTrail);
    return mark;
}

void AddEffects(Bike& bike) {
    Node& node = bike.GetNode();
    bike.skidMarkRear = AddSkidMark(node, "SkidMarkRear", -kAxleMetres);
    bike.skidMarkFront = AddSkidMark(node, "SkidMarkFront", kAxleMetres);
    bike.dustTemplate = Template<ParticleSystem>("Dust", BuildDustPuff);
    // Racers are left out of the mask, so the shadow looks past the bike's own colliders to the
    // ground.
    node.Add<BlobShadow>().groundMask = EveryLayerBut(kRacerLayer);

    ParticleSystem& burst = AddDust(node.AddChild("DustBurst"), 12);
    // The burst and the sparkle below are part of the bike, so they must wait to be played, or
    // they would go off whenever the bike is enabled.
    burst.playOnEnable = false;
    burst.coneAngle = 85;
    burst.birthBox = {1.4f, 0.1f, 0.3f};
    burst.startSpeed = {1.5f, 4};
    burst.startLifetime = {0.4f, 0.8f};
    burst.startSize = {0.45f, 0.9f};
    bike.dustParticles = burst;

    ParticleSystem& sparkle = AddParticles(node.AddChild("SwitchEffect", {0, 0.7f, 0}), ParticleRenderer::Shape::Star);
    sparkle.playOnEnable = sparkle.looping = false;
    sparkle.duration = 0.1f;
    sparkle.burst = 24;
    sparkle.coneAngle = 180;
    sparkle.startSpeed = {2, 4};
    sparkle.startLifetime = {0.4f, 0.7f};
    sparkle.startSize = {0.15f, 0.3f};
    sparkle.drag = 3;
    sparkle.palette = {kWhite, Color::Hex(0xFFD84A)};
    bike.switchParticles = sparkle;

    bike.trail = node.AddChild("Trail", {-kAxleMetres, kHubHeightMetres, 0});
    bike.trail->Add<TrailRenderer>().time = 0.3f;
}

AudioSource& AddLoop(Node& node, Sound clip) {
    auto& source = node.Add<AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    // Loops start silent, so nothing is heard until other code raises the volume.
    source.volume = 0;
    return source;
}

void AddSounds(Bike& bike) {
    bike.audioClipJump = Sounds().Get(sounds::kJump);
    bike.audioClipLand = Sounds().Get(sounds::kLand);
    bike.audioClipSkid = Sounds().Get(sounds::kSkid);
    bike.clipBikeStd = Sounds().Get(sounds::kRideLoop);
    bike.clipBikeHover = Sounds().Get(sounds::kHoverLoop);
    // Needs `clipBikeStd` from above, so the clips must be fetched before the loops are added.
    bike.audioSourceRide = AddLoop(bike.GetNode(), bike.clipBikeStd);
    bike.audioSourceAir = AddLoop(bike.GetNode(), Sounds().Get(sounds::kWindLoop));
}

Bike& BuildBike(Node& node) {
    node.layer = kRacerLayer;
    auto& bike = node.Add<Bike>();
    // Stays empty here, as this builder adds no model to it.
    bike.mesh = node.AddChild("Mesh");
    bike.POVcamera = node.AddChild("POVcamera");
    AddBody(bike);
    AddEffects(bike);
    AddSounds(bike);
    return bike;
}

/// Floats ahead of the node, so that it circles the bike as it turns.
void BuildArrow(Node& node) {
    // Outlines an arrow that points along +x, pushed outwards by `grow`. Sharp corners move
    // further than the sides, which keeps the rim about even: at 0.08 the tip goes from 1.0 to
    // 1.12 and the wings from 0.7 to 0.86.
    const auto outline = [](float grow) {
        return std::vector<Vec2>{{1.0f + 1.5f * grow, 0},        {0.1f - grow, 0.7f + 2 * grow},
                                 {0.1f - grow, 0.28f + grow},    {-0.6f - grow, 0.28f + grow},
                                 {-0.6f - grow, -0.28f - grow},  {0.1f - grow, -0.28f - grow},
                                 {0.1f - grow, -0.7f - 2 * grow}};
    };
    MeshBuilder arrow;
    arrow.Push({2.9f, 0.8f, 0}, Euler(90, 0, 0));
    arrow.Paint(kArrowColor).Extrude(outline(0), -0.1f, 0.1f);
    // The larger white shape is thinner, 0.04 against 0.1 to each side, so the orange one covers
    // its middle on both faces and white shows only as a rim.
    arrow.Paint(kWhite).Extrude(outline(0.08f), -0.04f, 0.04f);
    node.Add<MeshRenderer>(arrow.Build(), MakeMaterial({.lit = false})).castsShadow = false;
}

// Holds a pair still for display. It hides the arrow, then seats the rider if the bike is active
// or stands him at the pair's node if not. doRiding and doStand are called only when the state
// differs, so a pose is not restarted every frame. Its node must also carry the PlayerBiker.
class Mannequin final : public Component {
    void OnLateUpdate() override {
        constexpr float kFacingCameraDegrees = 90;
        const auto& pair = GetNode().Require<PlayerBiker>();
        pair.arrow->SetActive(false);
        Stick& rider = *pair.stick;
        if (!rider.GetNode().IsActive() || !rider.animatedCharacter) return;

        if (pair.bike->GetNode().IsActive()) {
            if (!rider.isRiding) rider.doRiding();
            rider.Position();
        } else {
            if (rider.isRiding) rider.doStand();
            // Position and target get the same value, as do both angles below, so the rider has
            // nowhere to run and nothing to turn towards.
            rider.pos3d = rider.runTo = GetNode().Position();
            rider.rot3d = rider.rot3dnow = kFacingCameraDegrees;
            rider.GetNode().SetPosition(rider.pos3d);
        }
        // Comes last, so that it works with the angles set in this same update.
        rider.Rotations();
    }
};

}  // namespace

void PoseOutsideRace(PlayerBiker& pair) {
    // Each call adds another Mannequin, so call it once for a pair, after BuildPair has set the
    // bike, stick and arrow.
    pair.GetNode().Add<Mannequin>();
}

PlayerBiker& BuildPair(Node& node) {
    node.layer = kRacerLayer;
    auto& pair = node.Add<PlayerBiker>();
    pair.bike = BuildBike(node.AddChild("Bike"));

    // The rider is a sibling of the bike and not its child, so he can stay active and be placed
    // when the bike is switched off.
    Node& rider = node.AddChild("Stick");
    rider.layer = kRacerLayer;
    pair.stick = BuildStick(rider);

    pair.arrow = node.AddChild("Arrow");
    BuildArrow(*pair.arrow);
    return pair;
}

void RegisterBikes() {
    Templates().Register(std::string(kPairTemplate), BuildPair);
    for (const DataValue& row : DataValue::Load("bikes.json")["bikes"].Elements()) {
        const auto id = row.Get<std::string>("id");
        const BikeModel model = FindBikeModel(id);
        // Checked while registering, so that a wrong id is reported with its row and not met later
        // as a call through a null pointer.
        if (!model) row["id"].Fail("no bike model has this id");
        // The lambda outlives this pass of the loop, so it holds its own copies of the function
        // pointer and the colour and keeps no reference to `row`. An id of "x" is registered as
        // "Bike_x".
        Templates().Register("Bike_" + id,
                             [model, paint = row.Get<Color>("color")](Node& node) { model(node, paint); });
    }
}

}  // namespace fw::content
