#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/account/title_data.h"
#include "game/menu_framework/menu.h"

namespace fw {

class PanelLeaderboard;

/// The daily, weekly and league tournaments, one at a time, with a countdown to the reset.
class MenuLeaderboard : public Menu {
public:
    Required<PanelLeaderboard> panelLeaderboard;
    /// The node of each tournament button carries its background.
    Required<ui::Button> buttonTournamentDaily, buttonTournamentWeekly, buttonTournamentLeague, buttonBack;
    Color buttonTournamentBackgroundActive, buttonTournamentBackgroundInActive;
    Required<ui::Label> labelYourLeagueHeader;
    Required<ui::Image> imageYourLeague;
    Required<ui::Label> labelBestPlayer, labelResetTime;

    void OnMenuOpen() override;
    void OnMenuClose() override;
    void Rebuild();
    void UpdateTime();

    void OnDailyTournamentClicked();
    void OnWeeklyTournamentClicked();
    void OnLeagueTournamentClicked();
    void OnBackClicked();

private:
    using Tournament = PlayerAccountTitleDataTournamentsConfiguration::Tournament;

    /// Answers false, and changes nothing, when there is no such tournament.
    bool Activate(const Tournament& tournament, ui::Button& button);
    void OnLoaded();
    void LinkButtonsDownTo(ui::Selectable* firstRow) const;

    Tournament activeTournament;
    Handle<ui::Button> activeButton;
    std::optional<DateTime> nextReset;
};

}  // namespace fw
