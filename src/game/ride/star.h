#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

/// A collectible that swings about its z axis and flies away when taken. Its node carries a sphere trigger whose
/// physics material is named zone::kStarTrigger.
class Star : public Component {
public:
    Vec3 org;           // its Euler angles at rest
    float angle = 0;    // the swing's phase, in radians
    float speedUp = 0;  // m a frame, once collected

    void Collected();

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace fw
