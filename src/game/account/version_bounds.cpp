/*
 * Tests the running build against a version bound, where the parse check comes first, so text that
 * is no version gives false both ways.
 */
#include "game/account/version_bounds.h"

#include "game/foundation/game_engine_misc.h"
#include "game/foundation/version.h"

namespace fw {

bool IsGameOlderThan(std::string_view bound) {
    return Version::TryParse(bound) && !GameEngineMisc::IsVersionGreaterOrEqual(bound);
}

bool IsGameNewerThan(std::string_view bound) {
    return Version::TryParse(bound) && !GameEngineMisc::IsVersionLowerOrEqual(bound);
}

}  // namespace fw
