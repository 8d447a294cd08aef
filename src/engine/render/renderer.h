#pragma once

#include "engine/scene/component.h"

namespace fw {

class DrawQueue;

/// A component that shows something in the world. Disabling it hides it. Cameras choose by the node's layer.
class Renderer : public Component {
public:
    /// Hands over what there is to draw. Called only when a frame is drawn, and never changes the game.
    virtual void Submit(DrawQueue& queue) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderWorld;

    size_t worldIndex = 0;
};

}  // namespace fw
