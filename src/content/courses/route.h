#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw::content {

enum class RouteAction { None, Jump, Pump };

struct RoutePoint {
    Vec3 position;
    RouteAction action = RouteAction::None;  // the button to hold while this is the nearest point
    float speedLimit = 0;                    // m/s; 0 for none
};

/// A way to ride a sub-level that passes every gate and star. `GetScene().Find<Route>()` is the active one.
/// It may cross itself, so follow it in order.
class Route : public Component {
public:
    std::vector<RoutePoint> points;  // about 2 m apart, from the start line on
    bool closed = false;             // the first point follows the last
};

}  // namespace fw::content
