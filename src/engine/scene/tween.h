#pragma once

#include <functional>

namespace fw {

enum class Ease { Linear, In, Out, InOut, OutBack, OutElastic };

/// Maps 0..1 along the curve; OutBack and OutElastic overshoot on the way.
float Eased(Ease ease, float t);

/// A swing that starts and ends at 0 and dies away, for punching a scale.
float Punch(float t);

/// A value driven over time (Component::StartTween).
struct Tween {
    float duration = 0.25f;  // s
    float delay = 0;         // s
    Ease ease = Ease::Linear;
    bool unscaled = false;             // keeps running at time scale 0
    std::function<void(float)> apply;  // gets the eased progress each tick, and exactly 1 last
    std::function<void()> onFinished;
};

}  // namespace fw
