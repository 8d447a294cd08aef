#pragma once

// What a player can see and tap, for tests and tools.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace fw::ui {

class Selectable;

/// The plain texts of the labels that are on screen and neither faded out nor masked away, in drawing order.
std::vector<std::string> VisibleTexts();

struct TapTarget {
    Selectable* selectable;
    std::string caption;  // its labels' plain texts, joined by blanks
    Vec2 point;           // a screen pixel, from the bottom left, at which a tap presses it
};

/// Every visible button, slider and text field that a tap can reach, in drawing order.
std::vector<TapTarget> TapTargets();

}  // namespace fw::ui
