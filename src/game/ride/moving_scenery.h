#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

/// A prop that sways and turns along sine curves. It rises above its place, and never sinks below it. Its phases
/// move on with every tick; unless it has a collider, it takes the pose that they give only when a frame is drawn.
class MovingObject : public Component {
public:
    Vec3 moveSpeed, rotateSpeed;  // degrees of phase a frame
    Vec3 moveAmplitude;           // m
    Vec3 rotateAmplitude;         // degrees
    Vec3 moveAngle, rotateAngle;  // the phases

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnBeforeDraw() override;
    void TakePose();

    Vec3 orgPosition, orgAngle;
    EulerTurns turns;  // about the axes that it sways about
    bool posedByTicks = false;
};

/// Spins about the upright and bobs around its place.
class Marker : public Component {
public:
    float animationHeight = 0.5f;  // m
    float speed = 360;             // degrees a second

private:
    void OnStart() override;
    void OnUpdate() override;

    float initialY = 0;
};

/// Turns steadily about its own axes: a mill's sails, a lighthouse's beam.
class Spinner : public Component {
public:
    Vec3 speed;  // degrees a second

private:
    void OnUpdate() override;
};

/// Always faces the plane of the main camera.
class LandingBeamBillboard : public Component {
private:
    void OnLateUpdate() override;
};

/// Keeps a flat shadow under its node, just above height 0.
class SpriteShadow : public Component {
public:
    Required<Node> spriteShadow;

private:
    void OnUpdate() override;
};

/// A flag that flaps about its x axis.
class FlagWave : public Component {
public:
    Handle<FlagWave> master;  // a flag whose sway it partly follows
    float masterWeight = 1;   // scales its own sway too: at 0 it hangs still
    float rotation = 0;       // degrees

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 org;
    float angle = 0;  // radians
    float amplitude = 0, speed = 0, timer = 0;
};

}  // namespace fw
