#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/gl/objects.h"

namespace fw::gl {

/// One variant of the shader that draws everything in the world. All light is worked out by vertex, and a variant
/// holds only what its items need, because a software rasteriser pays for every instruction on every pixel.
class MeshShader {
public:
    enum Feature : uint32_t {
        kLit = 1 << 0,
        kGloss = 1 << 1,
        kShadowed = 1 << 2,
        kFogged = 1 << 3,
        kTextured = 1 << 4,
        kCutout = 1 << 5,
        kBlended = 1 << 6,
        kWaves = 1 << 7,
        kDepthOnly = 1 << 8,
    };
    static constexpr int kShadowMapUnit = 1;

    /// What the item needs in this view.
    static uint32_t FeaturesFor(const DrawItem& item, const View& view);
    static uint32_t CasterFeaturesFor(const DrawItem& item);

    explicit MeshShader(uint32_t features);

    /// Makes it the current program.
    void Begin(const View& view) const;
    void SetItem(const DrawItem& item) const;

private:
    uint32_t features;
    Program program;
    GLint worldToClip, eye, toSun, sunColor, skyLight, groundLight, fogPlane, fogColor, worldToShadow, shadowOffset,
        time;
    GLint model, normalTransform, color, coverage, uvTransform, gloss, waveHeight;
};

}  // namespace fw::gl
