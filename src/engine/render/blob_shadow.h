#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace fw {

/// A soft dark patch on whatever lies below the node. It shows wherever real shadows do not: on Low, and far away.
class BlobShadow : public Renderer {
public:
    Vec2 size{2.0f, 0.9f};  // m, along the node's x and z
    float opacity = 0.45f;
    float reach = 25;           // m below the node
    uint32_t groundMask = ~0u;  // the layers that it falls on; colliders that move with a body never count

    /// The ground is sought only for a frame that is drawn, by a ray that leaves the physics as it is.
    void Submit(DrawQueue& queue) const override;

private:
    struct Ground {
        Vec3 point, normal;
    };

    std::optional<Ground> FindGround() const;
};

}  // namespace fw
