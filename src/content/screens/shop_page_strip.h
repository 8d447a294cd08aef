#pragma once

#include "content/kit/kit.h"

namespace fw::content {

/// A row of small pictures, one for each bike or rider of a carousel, that marks the current page. A tap on one turns
/// to it. The gamepad holds the row as a whole, and turns the pages by moving left and right.
ui::Selectable& PageStrip(kit::NodeRef parent, const kit::CarouselParts& carousel);

}  // namespace fw::content
