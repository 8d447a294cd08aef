#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace fw {

/// One draw call.
struct DrawItem {
    MeshPtr mesh;
    Material material;
    Mat4 transform{1};
    Bounds bounds;  // world space
    bool castsShadow = false;
    float waveHeight = 0;  // m; above 0 the surface rolls and each face glints in the phase that its uv.x gives
    std::optional<Vec3> sortPoint;  // orders it among the blended items, in place of its middle

    // Filled in by the queue.
    uint32_t firstIndex = 0;  // without a mesh, the item is this range of the queue's ImmediateMesh()
    uint32_t indexCount = 0;
    float distance = 0;
};

/// What one view draws, culled and in order. Gathering it needs no GL.
class DrawQueue {
public:
    /// Asks every running renderer on the view's layers.
    explicit DrawQueue(const View& view);

    const View& view;

    /// Whether something in that box would show, itself or by its shadow. `drawDistance` is as for a MeshRenderer.
    bool Wants(const Bounds& bounds, bool castsShadow = false, float drawDistance = 0) const;
    void Add(DrawItem item);
    /// Draws the triangles that `fill` appends, in world space, to the mesh it is given. They last for this frame.
    void AddImmediate(DrawItem item, const std::function<void(Mesh&)>& fill);

    /// Nearest first.
    const std::vector<DrawItem>& Solid() const { return solid; }
    /// Furthest first.
    const std::vector<DrawItem>& Blended() const { return blended; }
    const std::vector<DrawItem>& ShadowCasters() const { return shadowCasters; }
    const Mesh& ImmediateMesh() const { return immediate; }

private:
    std::vector<DrawItem> solid;
    std::vector<DrawItem> blended;
    std::vector<DrawItem> shadowCasters;
    Mesh immediate;
};

/// Unlit, blended and seen from both sides.
Material EffectMaterial(Blend blend = Blend::Alpha, TexturePtr texture = nullptr);

/// The quad that reaches `right` and `up` from its centre.
void AppendQuad(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color, Rect uv = {0, 0, 1, 1});
/// An ellipse in one colour. With a `halo` above 1 it goes on to that many radii, fading to nothing.
void AppendDisc(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Color color, int sides, float halo = 1);
/// Joins the vertices from `first` on, taken in pairs, into a ribbon.
void JoinRibbon(Mesh& mesh, size_t first);
/// Joins the vertices from `first` on into a fan around the first of them.
void JoinFan(Mesh& mesh, size_t first);

}  // namespace fw
