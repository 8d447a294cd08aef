/*
 * Equips a node as a rider's half of a pair: the Stick component goes on the node itself, and the
 * helpers that need a place or a switch of their own go on child nodes. BuildStick stores what
 * each helper returns in the Stick's fields, through which the game reaches them. The hat holder,
 * the trail and the ghost fire start switched off.
 */
#include "content/models/stick_builder.h"

#include <span>

#include "content/animations/rider_animator.h"
#include "content/models/ghost_flame.h"
#include "content/sounds/sound_names.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/ride/ghost_fire.h"
#include "game/ride/stick.h"

namespace fw::content {
namespace {

// The layer is copied once, here, so the stick's node must have its final layer before BuildStick
// runs.
Node& AddPart(Node& stick, std::string name, Vec3 position = {}) {
    Node& part = stick.AddChild(std::move(name), position);
    part.layer = stick.layer;
    return part;
}

/// Chest and head of a rider on the bike, and a feeler at handlebar height just past the front wheel, without which the
/// wheel would meet a wall first and only an exactly square hit would crash. Both must clear ramps and loops.
Node& AddCrashSensor(Node& stick) {
    // The body goes on the stick's own node and the shapes on a child, and the child is what
    // BuildStick keeps as bodyCollider. The feeler's centre ends up at x = 0.28 + 1.4 = 1.68 and y
    // = 0.95 - 0.5 = 0.45.
    auto& body = stick.Add<RigidBody>();
    body.isSensor = true;
    body.useGravity = false;
    Node& shape = AddPart(stick, "BodyCollider", {0.28f, 0.95f, 0});
    shape.Add<CapsuleCollider>(0.26f, 0.9f);
    shape.Add<SphereCollider>(0.15f, Vec3{1.4f, -0.5f, 0});
    return shape;
}

// Three switches hold the hat back until it is needed: the node is inactive, its collider is
// disabled and its body is kinematic. Continuous collision keeps so small and light a body from
// passing through thin ground when it flies fast.
Node& AddHatHolder(Node& stick) {
    Node& holder = AddPart(stick, "HatHolder");
    holder.SetActive(false);
    holder.Add<BoxCollider>(Vec3{0.55f, 0.3f, 0.55f}).SetEnabled(false);
    auto& body = holder.Add<RigidBody>();
    body.mass = 0.3f;
    body.drag = 0.4f;
    body.angularDrag = 0.8f;
    body.isKinematic = true;
    body.continuousCollision = true;
    return holder;
}

// The ribbon is as long as the way covered in the last 0.2 s, so 2 m at 10 m/s, and it narrows to
// nothing at its old end.
TrailRenderer& AddTrail(Node& stick) {
    Node& node = AddPart(stick, "Trail", {0, 0.8f, 0});
    node.SetActive(false);
    auto& trail = node.Add<TrailRenderer>();
    trail.time = 0.2f;
    trail.startWidth = 0.12f;
    trail.endWidth = 0;
    trail.startColor = kWhite.WithAlpha(0.25f);
    return trail;
}

// One burst for each time it is played, and none on its own when the node wakes. The last size
// over life is 0, so the stars shrink away and don't vanish at full size.
ParticleSystem& AddSwitchSparkle(Node& stick) {
    ParticleSystem& stars =
        AddParticles(AddPart(stick, "SwitchParticles", {0, 1.2f, 0}), ParticleRenderer::Shape::Star);
    stars.playOnEnable = stars.looping = false;
    stars.duration = 0.05f;
    stars.burst = 28;
    stars.coneAngle = 180;
    stars.birthBox = {0.3f, 1.6f, 0.3f};
    stars.startLifetime = {0.35f, 0.6f};
    stars.startSpeed = {1.5f, 3.5f};
    stars.startSize = {0.14f, 0.3f};
    stars.spin = {-240, 240};
    stars.drag = 3;
    stars.palette = {kWhite, Color::Hex(0xFFD84D), Color::Hex(0xFF8A1F)};
    stars.sizeOverLife = {0.4f, 1, 0.8f, 0};
    return stars;
}

// The clips keep the order of the names.
std::vector<Sound> SoundsNamed(std::span<const sounds::Name> names) {
    std::vector<Sound> clips;
    for (const sounds::Name name : names) clips.push_back(Sounds().Get(name));
    return clips;
}

// Body and bone impacts have a source each, so that playing one kind leaves the other alone.
void AddVoice(Stick& stick) {
    stick.audioImpactBody = stick.GetNode().Add<AudioSource>();
    stick.audioImpactBone = stick.GetNode().Add<AudioSource>();
    stick.clipsYell = SoundsNamed(sounds::kYells);
    stick.clipsImpactBody = SoundsNamed(sounds::kBodyImpacts);
    stick.clipsImpactBone = SoundsNamed(sounds::kBoneImpacts);
    stick.audioClipPain = Sounds().Get(sounds::kPain);
    stick.audioClipPaingirl = Sounds().Get(sounds::kPainGirl);
    stick.audioClipPump = Sounds().Get(sounds::kPump);
}

}  // namespace

Stick& BuildStick(Node& node) {
    auto& stick = node.Add<Stick>();
    stick.animator = node.Add<Animator>(RiderAnimatorGraph());
    stick.bodyCollider = AddCrashSensor(node);
    stick.cap = AddHatHolder(node);
    stick.trail = AddTrail(node);
    stick.switchPlayerParticles = AddSwitchSparkle(node);
    stick.ghostFire = BuildGhostFlame(AddPart(node, "GhostFire"));
    // The flame is complete before its node is switched off, so showing it later takes no more
    // than activating that node.
    stick.ghostFire->GetNode().SetActive(false);
    AddVoice(stick);
    return stick;
}

}  // namespace fw::content
