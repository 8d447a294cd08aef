#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace fw {

/// A rectangle of rolling, glinting water around its node. Over the active terrain it gets a band of shallows and a
/// line of foam along the shore. Its fields, and where it lies, count when it is first drawn.
class WaterSurface : public Renderer {
public:
    Vec2 size{100};  // m, along x and z; it may reach far beyond the terrain
    Color deep = Color::Hex(0x1E9BDC);
    Color shallow = Color::Hex(0x4FD2E3);
    Color foam = Color::Hex(0xF0FCFF);
    float shallowDepth = 1.4f;  // m
    float foamDepth = 0.25f;    // m
    float waveHeight = 0.07f;   // m
    float facetSize = 5;        // m

    void Submit(DrawQueue& queue) const override;

private:
    struct Tile {
        glm::ivec2 from, to;  // in facets
        Bounds bounds;
        MeshPtr mesh;
    };

    glm::ivec2 FacetCount() const;
    Vec3 Corner(glm::ivec2 index) const;
    void LayTiles() const;
    Mesh BuildTile(const Tile& tile) const;

    mutable std::vector<Tile> tiles;
};

}  // namespace fw
