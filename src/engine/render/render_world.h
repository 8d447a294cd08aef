#pragma once

#include <vector>

#include "engine/core/random.h"

namespace fw {

class Camera;
class Environment;
class Light;
class Renderer;

/// The place of effects among the late updates: after everything that moves their nodes.
inline constexpr int kEffectsOrder = 10000;

/// The running components that take part in a frame. Each enters and leaves by itself.
class RenderWorld {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    const std::vector<Renderer*>& Renderers() const { return renderers; }

    // In the order in which they began to run.
    std::vector<Camera*> cameras;
    std::vector<Environment*> environments;
    std::vector<Light*> lights;

    /// Seeds each effect's own random stream.
    Random effectSeeds;

private:
    std::vector<Renderer*> renderers;
};

}  // namespace fw
