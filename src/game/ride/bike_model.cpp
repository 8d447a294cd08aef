// Building the bike's model and deriving its handling from the definitions.

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/items/game_profile.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"
#include "game/ride/suspension.h"

namespace fw {
namespace {

/// Models face +z; the bike travels along +x.
constexpr float kModelYawDegrees = 90;
// Stands in for a suspension distance of 0, so that the wheel collider still has some travel.
constexpr float kRigidWheelTravelMetres = 0.05f;
/// On a sprung bike the tyres' spheres shrink, to leave the ground to the wheel colliders.
constexpr float kSprungTyreShare = 0.75f;

// Lists parents before their children. An inactive child is left out with its whole subtree, while
// the starting node is taken without a test.
void CollectActiveNodes(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (Node* child : node.Children())
        if (child->IsActive()) CollectActiveNodes(*child, nodes);
}

}  // namespace

// Turns kSelectedBike into this player's own choice, then clamps to the list: with five
// definitions, 7 becomes 4 and a negative index becomes 0.
int Bike::ResolveIndex(int index) const {
    const GameProfile& profile = *GameProfile::Instance();
    if (index == kSelectedBike) index = profile.selectedBike.at(size_t(playerBiker->playerNo));
    return Clamp(index, 0, int(profile.bikeDefinitions.size()) - 1);
}

// In the tutorial the index is ignored and the tutorial bike is returned. Game may still be null
// here, for a bike shown outside a race.
const BikeDefinition& Bike::GetBikeDefinition(int index) const {
    const GameProfile& profile = *GameProfile::Instance();
    return game && game->isTutor ? *profile.tutorialBike : *profile.bikeDefinitions.at(size_t(ResolveIndex(index)));
}

// Swaps the model in a fixed order: the old one is switched off, the new one placed, its parts
// found, then colliders and suspension added to those parts. Each stage reads what the one before
// it set up.
void Bike::CreateMesh(int index) {
    index = ResolveIndex(index);
    // Compares resolved indices, so kSelectedBike and the number it stands for count as the same
    // bike and the model is kept.
    if (index == bikeIndex) return;
    bikeIndex = index;

    const Quat rotation = GetNode().Rotation();
    // The bike's own rotation is set aside while the model is placed and measured, so that the yaw
    // below is relative to an unturned bike. It is put back at the end.
    GetNode().SetRotation({});
    for (Node* oldModel : mesh->Children()) {
        // CollectActiveNodes skips inactive nodes, so FindParts can't pick up a part of the old
        // model that still hangs under the mesh node.
        oldModel->SetActive(false);
        oldModel->Destroy();
    }
    const BikeDefinition& definition = GetBikeDefinition(index);
    definition.templateBike.Instantiate(mesh).SetRotation(Euler(0, kModelYawDegrees, 0));
    FindParts();

    // The wheels need their spheres before SetSuspension, which reads the radius from them.
    AddCollider(*frame, false);
    AddCollider(*handlebar, false);
    AddCollider(*wheelFront, true);
    AddCollider(*wheelBack, true);

    // A distance of 0 makes that end rigid even if the model has a suspension part: with the
    // pointer cleared, SetSuspension adds no Suspension to it.
    if (definition.suspensionFrontDistance == 0) suspensionFront = nullptr;
    if (definition.suspensionBackDistance == 0) suspensionBack = nullptr;
    SetSuspension(false, suspensionFront, *wheelColliderFront, *wheelFront, definition.suspensionFrontDistance);
    SetSuspension(true, suspensionBack, *wheelColliderBack, *wheelBack, definition.suspensionBackDistance);
    // Must follow SetSuspension, which copies the full radius to the wheel colliders. A tyre of
    // radius 0.4 leaves its wheel collider at 0.4 and its sphere at 0.3. One sprung end is enough
    // to shrink both tyres.
    if (suspensionFront || suspensionBack) {
        for (const Node* wheel : {wheelFront.Get(), wheelBack.Get()}) {
            auto& tyre = wheel->Require<SphereCollider>();
            tyre.SetRadius(tyre.Radius() * kSprungTyreShare);
        }
    }

    // The rest angles of this model, to which PoseModel adds the wheel spin and the fork's lean.
    wheelFrontLocalRotation = wheelFront->LocalEulerAngles();
    forkLocalRotation = fork->LocalEulerAngles();
    GetNode().SetRotation(rotation);
}

// Looks the parts up by name below the bike's node and puts those nodes on the bike's layer. A
// missing part throws, except the two suspensions, which stay null on a model without them.
void Bike::FindParts() {
    std::vector<Node*> nodes;
    CollectActiveNodes(GetNode(), nodes);
    for (Node* node : nodes) node->layer = GetNode().layer;

    const auto require = [&](std::string_view name, std::string_view otherName = {}) {
        if (Node* part = FindPart(nodes, name, otherName)) return part;
        throw std::runtime_error(fmt::format("Bike: model {} has no part \"{}\"", bikeIndex, name));
    };
    frame = require("Frame");
    fork = require("Fork_With_Handlebar");
    suspensionFront = FindPart(nodes, "FrontSuspension");
    suspensionBack = FindPart(nodes, "RearSuspension");
    saddle = require("Sit_Position");
    crank = require("Crank");
    handlebar = require("Handlebar", "Fork");
    handleLeft = require("Handle_Left");
    handleRight = require("Handle_Right");
    pedalLeft = require("Pedal_Left");
    pedalRight = require("Pedal_Right");
    wheelFront = require("TyreFront");
    wheelBack = require("TyreRear");
}

// Takes the first exact match in list order. The second name is tried only when the first occurs
// nowhere, and the inner call passes no further name, so the search ends there.
Node* Bike::FindPart(const std::vector<Node*>& nodes, std::string_view name, std::string_view name2) {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    if (found != nodes.end()) return *found;
    return name2.empty() ? nullptr : FindPart(nodes, name2);
}

// A wheel gets a sphere of half its mesh's largest extent: 0.1 by 0.8 by 0.8 gives a radius of
// 0.4. Other parts get a mesh collider that starts disabled.
void Bike::AddCollider(Node& part, bool wheel) {
    const MeshPtr& shape = part.Require<MeshRenderer>().mesh;
    if (wheel) {
        const Vec3 size = shape->ComputeBounds().Size();
        part.Add<SphereCollider>(std::max({size.x, size.y, size.z}) / 2).SetMaterial(materialWheel);
    } else {
        auto& hull = part.Add<MeshCollider>(shape, true);
        hull.SetMaterial(materialFrame);
        hull.SetEnabled(false);
    }
}

// Sets up the wheel collider in both cases; a null part only means that no Suspension component is
// added.
void Bike::SetSuspension(bool rotating, Node* part, WheelCollider& wheelCollider, Node& wheel, float distance) {
    wheelCollider.steerAngle = kModelYawDegrees;
    wheelCollider.suspensionDistance = distance == 0 ? kRigidWheelTravelMetres : distance;
    wheelCollider.radius = wheel.Require<SphereCollider>().Radius();
    if (part) {
        auto& suspension = part->Add<Suspension>();
        suspension.bike = this;
        suspension.wheel = wheel;
        suspension.wheelCollider = wheelCollider;
        suspension.rotating = rotating;
        // Comes after the fields above, so that the component is filled in by the time it is
        // called.
        suspension.SetMaxPos();
    }
    wheelCollider.GetNode().SetPosition(wheel.Position());
}

// Changes the model only; the handling stays as it was until SetAttributes runs. Silent leaves out
// the particles and the sound, not the switch.
void Bike::SwitchToBike(int index, bool silent) {
    CreateMesh(index);
    if (silent) return;
    switchParticles->Play();
    if (game) GetAudio().PlayAt(game->audioClipScoreAdded, {});
}

void Bike::SwitchToBike(std::string_view itemID, bool silent) {
    SwitchToBike(GameProfile::Instance()->GetBikeIndex(std::string(itemID)), silent);
}

// Reads the player's selected bike, or the tutorial bike, and not bikeIndex, so showing another
// model doesn't change the handling. The speed factor scales top speed and acceleration but leaves
// braking, jumping and turning alone.
void Bike::SetAttributes(float speedFactor) {
    constexpr float kBaseSpeed = 17;
    const BikeDefinition& definition = GetBikeDefinition(kSelectedBike);
    const float acceleration = stick->GetCharacterDefinition(-1).attributeAcceleration.value;

    // Stays at the base speed for every bike, so ChooseTurnStep slows turning by the same rule
    // whatever the bike's top speed. With a speed attribute of 1.2 and a factor of 1, maxSpeed is
    // 20.4 and maxSpeedAir 18.36.
    maxSpeedTurningConst = kBaseSpeed;
    maxSpeed = definition.attributeMaxSpeed.value * kBaseSpeed * speedFactor;
    maxSpeedAir = 0.9f * maxSpeed;
    skidSpeed = 3;
    minLoopingSpeed = 10;
    hardLandingSpeedY = 12;
    accelPower = acceleration * 6000 * speedFactor;
    brakePower = acceleration * 15000;
    jumpPower = definition.attributeJump.value * 500;
    jumpPowerRampUp = definition.attributeJump.value * 200;
    jumpTorque = 75;
    // The pump values are negative for a positive attribute: 1 gives -0.5 here and -7 below.
    pumpPower = definition.attributePump.value * -0.5f;
    maxPumpPower = definition.attributePump.value * -7;
    rot3dspeedAir = definition.attributeRotation.value * 4;
    rot3dspeedGround = definition.attributeRotation.value * 2;
    skidGrip = definition.attributeGrip.value;
    isHover = definition.hover;
    ApplyRideAudio(isHover);
}

void Bike::ApplyRideAudio(bool hover) {
    audioSourceRide->clip = hover ? clipBikeHover : clipBikeStd;
    audioSourceRide->Play();
}

void Bike::SetDustColor(Color color) {
    // The template colours puffs still to be made by EmitDust; the bike's own emitter, used by
    // PlayDust, needs the colour separately.
    dustTemplate.Edit([color](ParticleSystem& puff) { puff.startColor = color; });
    dustParticles->startColor = color;
}

}  // namespace fw
