#pragma once

#include "engine/scene/component.h"

namespace fw {

/// Shows the game profile's tips on its node's label, one at random every few seconds.
class Tip : public Component {
public:
    void NextTip();

private:
    void OnEnable() override;
    void OnDisable() override { CancelAllTimers(); }
};

}  // namespace fw
