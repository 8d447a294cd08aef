/*
 * Turns the flap by a growing angle at each physics step once the delay given to OpenGate has run
 * out.
 */
#include "game/race/start_gate.h"

#include "engine/scene/node.h"

namespace fw {
namespace {

constexpr float kFallDegrees = 60;
constexpr float kFirstStepDegrees = 1.5f, kStepGainDegrees = 0.5f;

}  // namespace

void StartGate::OnStart() {
    startRotation = rotation = frontPart->LocalEulerAngles().x;
    add = kFirstStepDegrees;
}

void StartGate::OpenGate(float delaySeconds) {
    delay = delaySeconds;
    opening = true;
}

void StartGate::OnPhysicsStep() {
    if (!opening) return;
    timer += Time::Delta();
    if (timer < delay) return;

    // The offsets from the start run 0, 2, 4.5, 7.5 and so on up to 57; the next would be 65, so
    // the 14th step copies the back part's rotation and ends the fall.
    if (rotation < startRotation + kFallDegrees) {
        frontPart->SetLocalEulerAngles({rotation, 0, 0});
    } else {
        frontPart->SetRotation(backPart->Rotation());
        opening = false;
    }
    add += kStepGainDegrees;
    rotation += add;
}

}  // namespace fw
