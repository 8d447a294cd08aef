#pragma once

#include "content/places/place.h"

namespace fw::content {

Place Meadow();
Place Snow();
/// The snow in the evening's glow.
Place Summit();

/// Adds the race-day props that every place has, except where it has its own of that name.
void AddCommonProps(Place& place);

}  // namespace fw::content
