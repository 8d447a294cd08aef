#include "game/foundation/autoplay.h"

#include "engine/core/log.h"
#include "game/items/game_profile.h"

namespace fw {

bool AutoplaySwitch::EnableAutoplay() {
    if (!GameProfile::Instance()->isDebugBuild) return false;
    isAutoplayActive = true;
    return true;
}

}  // namespace fw
