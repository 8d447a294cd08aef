#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fw {

enum class GraphicsPreset { Low, Medium, High };
enum class ShadowMode { Off, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
/// A stable fit keeps the edges still while the camera moves; a close fit covers less ground, more sharply.
enum class ShadowProjection { CloseFit, StableFit };

std::string_view NameOf(ShadowMode mode);
std::string_view NameOf(ShadowResolution resolution);
std::string_view NameOf(ShadowProjection projection);

/// How much the renderer spends on a frame. Every field counts from the next frame drawn. It starts as Medium.
class GraphicsSettings {
public:
    GraphicsSettings() { SetPreset(GraphicsPreset::Medium); }

    GraphicsPreset Preset() const { return preset; }
    /// Overwrites the shadow fields, `antiAliasing` and `detailDistance`.
    void SetPreset(GraphicsPreset value);

    ShadowMode shadows{};  // when off, riders have blob shadows
    ShadowResolution shadowResolution{};
    ShadowProjection shadowProjection{};
    int shadowCascades = 0;    // there is one shadow map; each cascade beyond the first makes it reach further
    int antiAliasing = 0;      // samples a pixel: 0, 2, 4 or 8
    float detailDistance = 1;  // scales how far away props and fine terrain are still drawn
    int vSyncCount = 1;        // the window's swap interval

    /// Shaders leave out their gloss below this level of detail.
    static constexpr int kFullShaderDetail = 200;
    int shaderDetailLimit = kFullShaderDetail;
    /// Further limits by shader name. The shader of lit surfaces is "Lit"; other names have no effect.
    std::map<std::string, int, std::less<>> shaderDetailLimits;

private:
    GraphicsPreset preset{};
};

/// The running game's settings.
GraphicsSettings& Graphics();

}  // namespace fw
