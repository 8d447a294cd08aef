#pragma once

#include "content/places/place.h"

namespace fw::content {

/// Adds the farm: its buildings, crops and animals.
void AddFarmProps(Place& place);

}  // namespace fw::content
