#pragma once

#include "content/places/place.h"

namespace fw::content {

/// Adds the harbour town: terraced houses, warehouses, containers, cranes and what lies about on its quays.
void AddQuaysideProps(Place& place);

}  // namespace fw::content
