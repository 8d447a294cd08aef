#pragma once

#include "content/places/place.h"
#include "engine/core/random.h"
#include "game/ride/moving_scenery.h"

namespace fw::content {

Place Meadow();
Place EveningMeadow();
Place Beach();
Place Forest();
/// The forest at nightfall, with a graveyard in it.
Place HauntedForest();
Place Canyon();
/// A harbour town of cobbled quays, with the sea beyond.
Place Harbour();
Place Snow();
/// The snow in the evening's glow.
Place Summit();

/// Adds the race-day props that every place has, except where it has its own of that name.
void AddCommonProps(Place& place);

/// Shows the mesh on a child that can sway, out of step with its neighbours.
MovingObject& AddDrifter(Node& node, const MeshPtr& mesh);
/// Shows the mesh on a child that turns about `hub`, at `speed` degrees a second.
void AddRotor(Node& node, const MeshPtr& mesh, Vec3 hub, Vec3 speed);
PropKind Boulder(Color color, Vec3 radii, Random& random);
PropKind Tuft(Color color);

}  // namespace fw::content
