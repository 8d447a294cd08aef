#pragma once

#include "engine/scene/component.h"

namespace fw {

/// The flap in front of the racers, which falls about its x axis when the countdown ends.
class StartGate : public Component {
public:
    Required<Node> backPart;  // its rotation is the fallen flap's
    Required<Node> frontPart;
    bool opening = false;
    float delay = 0, timer = 0;  // s
    float add = 0;               // degrees a step
    float startRotation = 0, rotation = 0;

    void OpenGate(float delaySeconds);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
};

}  // namespace fw
