/*
 * Pure functions of a progress from 0 to 1: curves that lead to 1, and one swing that returns to
 * 0.
 */
#include "engine/scene/tween.h"

#include "engine/core/math.h"

namespace fw {

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float kOvershoot = 1.70158f;  // goes a tenth past the end
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - left * left * left;
        case Ease::InOut: return SmoothStep(0, 1, t);
        // At t = 0.5 this is 1 + 0.25 * (1.70158 - 1.35079), about 1.088.
        case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    }
    return t;
}

float Punch(float t) {
    if (t <= 0 || t >= 1) return 0;
    return std::sin(t * 3 * kPi) * (1 - t) * (1 - t) * 1.4f;
}

}  // namespace fw
