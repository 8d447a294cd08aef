#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace fw {

enum class DepthTextureMode { None, Depth, DepthNormals };

/// Looks along its node's +z, and draws to the screen or into a texture.
class Camera : public Component {
public:
    /// The one camera that draws to the screen: the running one without a target whose priority is highest, and the
    /// earliest among equals. Null when there is none.
    static Camera* Main();

    float fieldOfView = 60;                   // degrees, vertical
    std::optional<float> orthographicHeight;  // metres; replaces the perspective
    float nearClip = 0.3f;                    // m
    float farClip = 250;                      // m
    uint32_t layerMask = ~0u;                 // bit n shows the nodes of layer n
    int priority = 0;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;  // a request; no present shader reads depth
    /// Replaces the sky and the fog; kClear makes a target transparent around what is drawn.
    std::optional<Color> background;
    /// Drawn into, at its own size, in every frame in which the screen layer shows this texture. The picture stays
    /// with the renderer: the texture's own pixels do not change.
    TexturePtr target;

    /// The size of the target, or else of the screen.
    Vec2 PixelSize() const;
    /// From the world into the camera's own axes, whatever its node's scale.
    Mat4 ViewMatrix() const;
    /// Sees as far as `reach` metres.
    Mat4 ProjectionMatrix(float aspect, float reach) const;
    /// Pixels from the bottom left, with the distance ahead of the camera as z: negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 pixelAndDistance) const;

    /// What this camera sees, with smooth edges and without the screen layer. Like CaptureFrame, it needs no display.
    TexturePtr Snapshot(int width, int height) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fw
