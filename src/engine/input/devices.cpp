#include "engine/input/devices.h"

namespace fw {
namespace {

constexpr float kDeadZone = 0.15f;  // of the full deflection

float BeyondDeadZone(float deflection) {
    return InverseLerp(kDeadZone, 1, deflection);
}

}  // namespace

float Gamepad::Axis(PadAxis axis) const {
    const auto index = size_t(axis);
    if (axis >= PadAxis::LeftTrigger) return BeyondDeadZone(rawAxes[index]);

    // A round dead zone keeps the stick's direction, where one per axis would snap it to the axes.
    const size_t first = index - index % 2;
    const Vec2 stick{rawAxes[first], rawAxes[first + 1]};
    return Normalized(stick)[int(index % 2)] * BeyondDeadZone(Length(stick));
}

}  // namespace fw
