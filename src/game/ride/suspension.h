#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class Bike;
class WheelCollider;

/// Moves a swing arm or a fork leg of a bike's model so that its wheel follows the simulated one.
class Suspension : public Component {
public:
    Handle<Bike> bike;
    Handle<Node> wheel;  // below this node
    Handle<WheelCollider> wheelCollider;
    bool rotating = false;  // swings about its x axis; else it slides along its parent's z axis
    Vec3 orgRotation;
    Vec3 orgPosition;

    /// Compresses the part fully.
    void SetMaxPos();

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// An offset is in degrees for a rotating part and in metres for a sliding one.
    Quat RotationAt(float offset) const;
    Vec3 PositionAt(float offset) const;
    void Pose(float offset);
    float FindBestOffset() const;

    EulerTurns swing;  // about x, from orgRotation
};

}  // namespace fw
