#pragma once

#include "content/places/place.h"

namespace fw::content {

Place Meadow();

/// Adds the race-day props that every place has, except where it has its own of that name.
void AddCommonProps(Place& place);

}  // namespace fw::content
