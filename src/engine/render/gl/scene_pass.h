#pragma once

#include "engine/render/gl/mesh_shader.h"
#include "engine/render/gl/resources.h"

namespace fw::gl {

/// Draws the world as one camera sees it: shadow map, solid things, sky, then what is blended.
class ScenePass {
public:
    /// In software, the pass hands the rasteriser what it has queued every few draws, so that its threads fill
    /// pixels while this one goes on transforming and sorting triangles.
    ScenePass(Resources& resources, FrameStats& stats, bool inSoftware)
        : resources(resources), stats(stats), drawsPerFlush(inSoftware ? kDrawsPerFlushInSoftware : 0) {}

    void Draw(const Camera& camera, const Destination& destination);

private:
    void DrawShadowMap(const DrawQueue& queue);
    void DrawSky(const View& view);
    void DrawOne(const DrawItem& item, const View& view, uint32_t features);
    void FlushNowAndThen(bool now = false);

    /// Every 5 to 40 draws measured alike; every 2 stalls on the rasteriser's short queue of scenes.
    static constexpr int kDrawsPerFlushInSoftware = 20;

    Resources& resources;
    FrameStats& stats;
    std::map<uint32_t, MeshShader> shaders;  // by features
    const MeshShader* currentShader = nullptr;
    int drawsPerFlush;
    int drawsSinceFlush = 0;
    MeshGeometry immediate;
    std::optional<ShadowMap> shadowMap;
    Sky builtSky;
    MeshPtr skyMesh;
};

}  // namespace fw::gl
