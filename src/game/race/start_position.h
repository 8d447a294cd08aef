#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

/// Marks where a racer stands for the intro or the start. The racer's heading is the marker's yaw turned by 180.
class StartPosition : public Component {
public:
    int startPositionIndex = 0;  // 0 for the intro; in the tutorial the lesson's number
    bool secondPlayer = false;
    float rotation = 0;  // the heading; both are taken at creation
    Vec3 position;

private:
    void OnCreate() override;
};

}  // namespace fw
