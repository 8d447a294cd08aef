#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/graphics_settings.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace fw {

/// One piece of scenery that never moves.
struct StaticProp {
    MeshPtr mesh;
    Mat4 transform{1};  // into the batch's node; see Compose
    Color tint;
    MaterialPtr material;
    MeshPtr farMesh;  // a simpler stand-in for when it is far away
    bool castsShadow = true;
    float drawDistance = 0;                             // as for a MeshRenderer: set it on grass, flowers and stones
    GraphicsPreset lowestPreset = GraphicsPreset::Low;  // left out below this one
};

/// Draws a course's scenery in a few calls. Props need no nodes. They are merged by area and material when they are
/// first seen, so a run that draws nothing pays nothing.
class StaticBatch : public Renderer {
public:
    void Add(StaticProp prop);
    /// Takes over the enabled mesh renderers of an active subtree that will never move, and disables them.
    void Absorb(Node& top);

    void Submit(DrawQueue& queue) const override;

private:
    struct Group {
        std::vector<StaticProp> props;  // alike in all that the key holds
        Bounds bounds;
        bool hasFarMeshes = false;
        mutable MeshPtr merged[2];  // near and far
    };
    using Key = std::tuple<int, int, int, bool, float, GraphicsPreset>;

    Key KeyOf(const StaticProp& prop, Vec3 center);
    static const MeshPtr& Merged(const Group& group, bool far);

    std::map<Key, Group> groups;
    std::vector<MaterialPtr> materials;
    std::map<MeshPtr, Bounds> meshBounds;
};

}  // namespace fw
