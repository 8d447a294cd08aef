#include "game/menus_race/race/race_exit_menu.h"

#include "game/race/global.h"
#include "game/race/hud.h"

namespace fw {

// The HUD does the waiting: a race that runs on may close this menu in between.
void RaceExitMenu::Leave() {
    HUD& hud = *Global::global()->hud;
    hud.After("LeaveForMenus", 0, [&hud] { hud.LeaveForMenus(); });
}

void RaceExitMenu::Restart() {
    Global::global()->hud->OnRestartClicked();
}

}  // namespace fw
