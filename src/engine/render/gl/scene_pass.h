#pragma once

#include "engine/render/gl/mesh_shader.h"
#include "engine/render/gl/resources.h"

namespace fw::gl {

/// Draws the world as one camera sees it: shadow map, solid things, sky, then what is blended.
class ScenePass {
public:
    ScenePass(Resources& resources, FrameStats& stats) : resources(resources), stats(stats) {}

    void Draw(const Camera& camera, const Destination& destination);

private:
    void DrawShadowMap(const DrawQueue& queue);
    void DrawSky(const View& view);
    void DrawOne(const DrawItem& item, const View& view, uint32_t features);

    Resources& resources;
    FrameStats& stats;
    std::map<uint32_t, MeshShader> shaders;  // by features
    const MeshShader* currentShader = nullptr;
    MeshGeometry immediate;
    std::optional<ShadowMap> shadowMap;
    Sky builtSky;
    MeshPtr skyMesh;
};

}  // namespace fw::gl
