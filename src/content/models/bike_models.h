#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace fw {
class Node;
}

namespace fw::content {

/// Builds a bike's model on `node`: facing +z, standing on the origin, with the parts that Bike looks for.
using BikeModel = void (*)(Node& node, Color paint);

/// Null for an unknown id.
BikeModel FindBikeModel(std::string_view id);

}  // namespace fw::content
