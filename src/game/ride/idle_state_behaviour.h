#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator_graph.h"

namespace fw {

/// Draws the state that a machine of idle animations plays next. A sad rider gets 1, 8 or 9.
class IdleStateBehaviour : public StateBehaviour {
public:
    IdleStateBehaviour(std::string parameterName, std::vector<int> states)
        : parameterName(std::move(parameterName)), states(std::move(states)) {}

    std::string parameterName;  // the machine's selector
    std::vector<int> states;    // only their number counts

    void OnMachineEnter(Animator& animator) override;
};

}  // namespace fw
