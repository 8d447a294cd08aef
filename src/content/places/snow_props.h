#pragma once

#include "content/places/place.h"

namespace fw::content {

/// Adds what people have brought to the mountains: chalets, the cable car, snowmen and the champion's cup.
void AddResortProps(Place& place);

}  // namespace fw::content
