#pragma once

#include "content/places/place.h"

namespace fw::content {

/// Adds what people bring to the seaside: huts, parasols, boats and the lighthouse.
void AddSeasideProps(Place& place);

}  // namespace fw::content
