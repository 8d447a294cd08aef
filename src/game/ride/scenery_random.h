#pragma once

#include "engine/core/random.h"
#include "engine/scene/runtime.h"

namespace fw {

/// The stream for what is only seen or heard, so that scenery cannot change a race.
inline Random& SceneryRandom() {
    struct Stream {
        Random random;
    };
    return Service<Stream>().random;
}

}  // namespace fw
