#pragma once

#include "engine/ui/label.h"
#include "game/menus_race/race/race_exit_menu.h"

namespace fw {

/// Ends a training ride.
class MenuSummary : public RaceExitMenu {
public:
    Required<ui::Button> buttonRestart, buttonBack;

    void OnRestartClicked();
    void OnBackToMenuClicked();

    void OnMenuOpened() override;
};

/// Ends a battle or a challenge. Its one button appears when the podium has had its moment.
class MenuSummaryMultiplayer : public RaceExitMenu {
public:
    Required<ui::Button> buttonBack;
    Required<ui::Label> labelWinner;

    void ShowBackToMenuButton();
    void OnBackToMenuClicked();

    void OnMenuOpen() override;
};

}  // namespace fw
