#pragma once

#include "content/places/place.h"

namespace fw::content {

/// Adds the frontier town and the gold mine.
void AddFrontierProps(Place& place);

}  // namespace fw::content
