#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class MeshRenderer;

/// A parked car that can wobble. It never moves itself: while it shakes, a twin of the same name stands in for it,
/// whose parent's name ends in "NonStatic".
class Car : public Component {
public:
    Handle<Car> nonStaticCopy;
    float timer = 0;      // the swing's phase
    float amplitude = 0;  // degrees

    void Shake();

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool IsCopy() const;
    void AdoptCopy(Car& copy);

    Vec3 orgRotation;
    std::vector<Handle<MeshRenderer>> meshRenderers;  // those that the copy stands in for
    bool nonStaticCopyVisiblePrev = true;
};

}  // namespace fw
