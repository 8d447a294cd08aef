#pragma once

// Each of these replaces a running one of its kind on the same target, and ends with the target.
// They run on unscaled time.

#include <functional>

#include "engine/core/color.h"

namespace fw {
class Node;
}

namespace fw::ui {

class Graphic;
class Group;

/// From the alpha that the group has when the delay is over.
void FadeTo(Group& group, float alpha, float seconds, float delay = 0, std::function<void()> onFinished = {});
void FadeTo(Graphic& graphic, float alpha, float seconds, float delay = 0);
void TintTo(Graphic& graphic, Color color, float seconds, float delay = 0);
/// Swings the node's scale by up to `amount` and returns it to where it was, also when punched again meanwhile.
void PunchScale(Node& node, Vec3 amount, float seconds);

}  // namespace fw::ui
