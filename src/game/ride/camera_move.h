#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

/// The race camera: it follows a node, glides to a placement or stands still, and can shake meanwhile. It moves only
/// when LateUpdateCamera is called. Its node carries a Camera.
class CameraMove : public Component {
public:
    int cameraSetting = 0;  // kept for the race controller
    float lerpFactor = 1;   // scales all smoothing
    Handle<Node> follow;
    Handle<Node> transformTo;
    float zoom = 0;  // positive lowers the camera and tilts it up
    float transformTimer = 0;
    float transformSpeedFactor = 0;
    float camY = 0, camZ = 0;  // m from the followed node, along the world's axes
    float initFOV = 0;
    float moveX = 0, moveZ = 0;  // m more
    Vec3 basePos;
    Vec3 currentPosition;  // the smoothed follow position
    Quat orgRotation;
    int moveUp = 0, moveDown = 0;  // camera zones that the followed bike is in
    bool hover = false;            // adds a slow drift
    float maxX = 0;                // m either side of x = 0 that it follows to; 0 for no limit
    float moveStep = 0;            // the zones' offset, from -1.5 to 2.4

    void Follow(Node& go, float zoomIn, float moveCamX, float moveCamZ, float camHeight, float camDistance);
    /// `initTimer` is the share of the way covered in the first frame; it grows from there.
    void TransformTo(Node& transformToCam, float initTimer, float speedFactor);
    /// Stands still at `basePos`.
    void Reset();
    void SetFOV(float fov);
    float getMoveX() const { return moveX; }
    void LateUpdateCamera();
    /// A smooth shake rolls to and fro; the other kind jitters.
    void Shake(float duration, bool smooth);

private:
    void OnCreate() override;
    void OnStart() override;

    void Glide();
    void EaseZoneOffset();
    void FollowPosition();
    void FollowRotation();
    Routine ShakeRoutine(float duration, bool smooth);
};

}  // namespace fw
