#pragma once

// The kit from which every screen is made. A screen's builder says what is on it; the kit says how that looks.
// Lengths are canvas units: the screen is always 1136 across, and from 640 (16:9) to 852 (4:3) high.

#include "content/kit/controls.h"
#include "content/kit/festive.h"
#include "content/kit/lists.h"
#include "content/kit/pictures.h"
#include "content/kit/placement.h"
#include "content/kit/screens.h"
#include "content/kit/theme.h"
#include "content/kit/widgets.h"
#include "engine/scene/template.h"
