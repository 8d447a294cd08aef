#pragma once

// Ground and water get crisp borders between their colours without a texture: their triangles are cut along them.

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

namespace fw {

/// Convex, clockwise seen from above.
using Polygon = std::vector<Vec3>;

/// Cuts off and answers the part of the polygon where `field` is positive. Polygons that share an edge cut it at the
/// same point, so no crack opens between them.
Polygon CutOff(Polygon& polygon, const std::function<float(Vec3)>& field);

/// Adds the polygon with the normal, colour and uv of `like`.
void AppendPolygon(Mesh& mesh, const Polygon& polygon, Vertex like);

/// A number in -1..1 that depends on nothing but the place, to the nearest few centimetres.
float PlaceNoise(Vec2 place);

}  // namespace fw
