/*
 * Places a gate on the ground at start and lights its flames when the local player passes. A point
 * without both posts only records its position and clears its flag at start. Fit works in a fixed
 * order: the gate first, then the posts measured from it, then the trigger box measured from the
 * posts.
 */
#include "game/ride/checkpoint.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/debug_lines.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "game/race/game.h"
#include "game/ride/player_biker.h"

namespace fw {
namespace {

constexpr float kGateHeightMetres = 3, kPostHeightMetres = 0.1f;
constexpr float kFlameSeconds = 2;

/// Puts the node at `position`, moved to `clearance` above the ground if there is any.
void StandOnGround(Node& node, Vec3 position, float clearance) {
    // The ray runs from y = 500 down to y = -499. Ground outside that range is not found, and the
    // node then keeps its own height.
    constexpr float kSkyMetres = 500, kReachMetres = 999;
    if (const auto ground = Physics().Raycast({position.x, kSkyMetres, position.z}, -kUp, kReachMetres))
        position.y = ground->point.y + clearance;
    node.SetPosition(position);
}

}  // namespace

void Checkpoint::OnStart() {
    isChecked = false;
    // Can be taken before Fit, which changes only the gate's height.
    positionXZ = {GetNode().Position().x, GetNode().Position().z};
    if (!IsMandatory()) return;
    StopFlames();
    Fit();
}

void Checkpoint::Fit() {
    Node& gate = GetNode();
    StandOnGround(gate, gate.Position(), kGateHeightMetres);
    if (!IsMandatory()) return;
    StandOnGround(*checkpointLeft, gate.Position() - gate.Right() * (checkpointDistance + checkpointDistanceLeft),
                  kPostHeightMetres);
    StandOnGround(*checkpointRight, gate.Position() + gate.Right() * (checkpointDistance + checkpointDistanceRight),
                  kPostHeightMetres);

    const auto* trigger = gate.GetInChildren<BoxCollider>();
    if (!trigger) throw std::runtime_error(fmt::format("Checkpoint: the gate {} has no trigger box", gate.Path()));
    Node& box = trigger->GetNode();
    Vec3 scale = box.LocalScale();
    // The box is one unit wide, so its scale is its width: posts at local x -5 and 4 give 9. Both
    // posts need the same parent for this to hold.
    scale.x = std::abs(checkpointRight->LocalPosition().x - checkpointLeft->LocalPosition().x);
    box.SetLocalScale(scale);

    const Vec3 left = checkpointLeft->Position(), right = checkpointRight->Position();
    // Rests the box on the lower post. With posts at y = 1 and 2 and a scale of 6, the centre is
    // at 4 and the box spans 1 to 7.
    box.SetPosition({(left.x + right.x) / 2, std::min(left.y, right.y) + scale.y / 2, (left.z + right.z) / 2});
}

void Checkpoint::CheckpointReached(int playerNo) {
    if (playerNo != PlayerBiker::kLocalPlayerNo) return;
    isChecked = true;
    // Tested before emission is switched on below, so passing again while the flames burn does not
    // repeat the sound.
    if (!flamesLeft->emissionEnabled) Game::PlayRecordableAudioClip(audioClipFlamethrower, {}, 1, 0);
    flamesLeft->emissionEnabled = flamesRight->emissionEnabled = true;
    flamesLeft->Play();
    flamesRight->Play();
    After("StopFlames", kFlameSeconds, [this] { StopFlames(); });
}

void Checkpoint::StopFlames() {
    flamesLeft->emissionEnabled = flamesRight->emissionEnabled = false;
}

void Checkpoint::DrawDebugLines() const {
    constexpr float kRadiusMetres = 0.5f;
    constexpr Color kGrey{0.5f, 0.5f, 0.5f}, kGreen{0, 1, 0}, kYellow{1, 0.92f, 0}, kRed{1, 0, 0};
    const Color color = dontCutCorner ? (dontGoOffTrack ? kRed : kYellow) : (dontGoOffTrack ? kGreen : kGrey);
    for (const Vec3& axis : {kRight, kUp, kForward})
        DrawDebugLine(GetNode().Position() - axis * kRadiusMetres, GetNode().Position() + axis * kRadiusMetres, color);
}

}  // namespace fw
