/*
 * Hides the marker's meshes at creation and stores its position and heading.
 */
#include "game/race/start_position.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

void HideMesh(const Node& node) {
    if (auto* renderer = node.Get<MeshRenderer>()) renderer->SetEnabled(false);
}

}  // namespace

void StartPosition::OnCreate() {
    const Node& marker = GetNode();
    HideMesh(marker);
    if (marker.ChildCount() > 0) HideMesh(marker.Child(0));
    // DeltaAngle makes the heading signed: a marker yaw of 90 gives 270, stored as -90.
    rotation = DeltaAngle(0, marker.EulerAngles().y + 180);
    position = marker.Position();
}

}  // namespace fw
