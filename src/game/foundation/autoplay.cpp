/*
 * Lets a debug build drive its own menus: EnableAutoplay sets the flag that IsMenuInteractable
 * reads before it looks at the menu.
 */
#include "game/foundation/autoplay.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/game_engine_menu.h"

namespace fw {

bool AutoplaySwitch::EnableAutoplay() {
    if (!GameProfile::Instance()->isDebugBuild) return false;
    isAutoplayActive = true;
    return true;
}

bool AutoplaySwitch::IsMenuInteractable(GameEngineMenu* menu, bool allowedIfAutoplayDisabled) const {
    // With autoplay off the caller's default decides, and the menu is not examined, not even for
    // null.
    if (!isAutoplayActive) return allowedIfAutoplayDisabled;
    if (!menu) return false;

    if (showIsMenuInteractableDebugLog)
        LogInfo(
            "GameEngineAutoplay: IsMenuInteractable, menu: {}, open: {}, interactable: {}, notification: {}, spinner: "
            "{}",
            menu->GetNode().name, menu->IsOpen(), menu->IsInteractable(), menu->NotificationIsShown(),
            menu->IsSpinnerActive());
    // A shown notification appears in the log line above but does not block a press.
    return menu->IsOpen() && menu->IsInteractable() && !menu->IsSpinnerActive();
}

bool AutoplayDraws(int percent) {
    return GameRandom().Int(0, 100) < percent;
}

}  // namespace fw
