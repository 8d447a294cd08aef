#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fw {

/// Shows a random few of its objects and hides the others, when it is created.
class RandomObjectEnabler : public Component {
public:
    std::vector<Handle<Node>> sceneObjects;
    int minAmount = 0;
    int maxAmount = 0;  // inclusive

private:
    void OnCreate() override;
};

}  // namespace fw
