#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class RigidBody;

/// Pins the body on this node to another at one point and limits how far it turns, like a shoulder or a knee. The
/// pose in which the two stand when the joint is created is its rest pose. Joined bodies do not collide.
class Joint : public Component {
public:
    Required<RigidBody> connectedBody;
    Vec3 anchor;  // in this node's space

    /// Degrees from the rest pose about this node's axes, in the sense of Euler(). Equal limits lock an axis. Those
    /// about y must stay well inside ±90, the others inside ±180.
    Vec3 minAngles{-30};
    Vec3 maxAngles{30};

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace fw
