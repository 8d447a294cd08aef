#pragma once

#include "engine/scene/component.h"

namespace fw {

/// A pickup that each side collects for itself. Its node has a sphere collider.
class Multiplier : public Component {
public:
    int multiplier = 0;
    bool collectedSelf = false, collectedOpponent = false;
    bool showSelf = true;  // whose state is shown

    void UpdateState();
    /// Answers the pickup's value.
    int Collected(bool self);

private:
    void OnStart() override;
};

struct MultiplierSorter {
    /// -1 when the first lies further along x, then y, then z; 1 when the second does; else 0.
    static int Compare(const Multiplier& m1, const Multiplier& m2);
};

}  // namespace fw
