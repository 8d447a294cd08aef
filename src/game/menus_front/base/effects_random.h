#pragma once

#include "engine/core/random.h"
#include "engine/core/run_local.h"

namespace fw {

/// The stream of the menus' decorations, which must leave the game's own alone.
inline Random& MenuEffectsRandom() {
    static RunLocal<Random> random;
    return *random;
}

}  // namespace fw
