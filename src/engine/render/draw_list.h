#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace fw {

enum class Blend { Alpha, Additive };

struct Vertex2D {
    Vec2 position;  // screen pixels, from the bottom left
    Vec2 uv;        // v = 0 at the bottom of the texture
    Color32 color;  // multiplies the texture; straight alpha
};

/// The corners of a rectangle, in order around it from the bottom left.
std::array<Vertex2D, 4> QuadOf(const Rect& rect, Color color, const Rect& uv);

/// How a run of triangles is drawn.
struct DrawState {
    TexturePtr texture;  // null for plain colour; may be a camera's target, or change from frame to frame
    Blend blend = Blend::Alpha;
    std::optional<Rect> clip;  // screen pixels

    bool operator==(const DrawState&) const = default;
};

/// Flat triangles that are drawn in order, on top of the scene, whichever way they face.
class DrawList {
public:
    struct Batch {
        DrawState state;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// `newIndices` count from the first of `newVertices`. Neighbouring calls with equal states share a batch.
    void AddTriangles(const DrawState& state, std::span<const Vertex2D> newVertices,
                      std::span<const uint32_t> newIndices);
    /// Every four vertices, in order around it, make a quad.
    void AddQuads(const DrawState& state, std::span<const Vertex2D> corners);
    void AddRect(const DrawState& state, Rect rect, Color color, Rect uv = {0, 0, 1, 1});
    void Clear();

    const std::vector<Vertex2D>& Vertices() const { return vertices; }
    /// These count from the first of Vertices().
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    void ExtendBatch(const DrawState& state, size_t indexCount);

    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

/// The one painter of the screen's flat layer. The UI installs itself: `Service<ScreenLayer>().paint = ...`.
struct ScreenLayer {
    /// Called for every frame that is drawn, with an empty list. It must not change the game.
    std::function<void(DrawList&)> paint;
};

}  // namespace fw
