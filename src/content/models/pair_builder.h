#pragma once

#include <string_view>

namespace fw {
class Node;
class PlayerBiker;
}  // namespace fw

namespace fw::content {

/// The name under which BuildPair is stored, for `Templates().Find<PlayerBiker>`.
inline constexpr std::string_view kPairTemplate = "PlayerBiker";

/// Makes `node` a racer: a rider, a bike without a model yet, and the guide arrow. The bike's origin is on the ground
/// between its wheels, and it keeps its balance unaided.
PlayerBiker& BuildPair(Node& node);

/// Only a race places a rider. This lets one who is in none sit on the bike, or face -z at the pair's origin while the
/// bike is hidden. The guide arrow stays hidden.
void PoseOutsideRace(PlayerBiker& pair);

/// Stores the pair, and a model named "Bike_<id>" for each bike in the game's data.
void RegisterBikes();

}  // namespace fw::content
