#pragma once

#include <span>
#include <vector>

#include "engine/ui/geometry.h"

/// Lines, pie slices and ring segments. Each Draw function replaces what the buffer held. Angles are in radians.
namespace fw::GameEngineUIVertexHelper {

ui::Vertex Vertex(Vec2 position, Vec2 uv, Color color);

/// The band lies on the left of the way from point to point.
void DrawLine(ui::Geometry& vertexBuffer, std::span<const Vec2> positions, float width, Color color);
void DrawArc(ui::Geometry& vertexBuffer, Vec2 position, Vec2 radius, float from, float to, int steps, Color color);
/// A segment of a ring, `width` thick inside the radius.
void DrawCone(ui::Geometry& vertexBuffer, Vec2 position, Vec2 radius, float width, float from, float to, int steps,
              Color color);

/// The indices of `total` triangles, or quads.
std::vector<uint32_t> TringleFan(int total);
std::vector<uint32_t> TringleStrip(int total);
std::vector<uint32_t> TringleQuad(int total);

}  // namespace fw::GameEngineUIVertexHelper
