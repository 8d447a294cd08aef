/*
 * Shows one tournament's leaderboard at a time and counts down to its reset. Opening the menu and
 * clicking a tournament button both go through Activate, which stores the choice and calls
 * Rebuild. That starts a load in panelLeaderboard, and OnLoaded then carries the panel's results
 * into the labels and the navigation links. The timer and the loads meet in nextReset: it is empty
 * while a load runs, and UpdateTime then leaves the label alone.
 */
#include "game/menus_front/social/menu_leaderboard.h"

#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_profile.h"
#include "game/items/rank_definition.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/social/panel_leaderboard.h"

namespace fw {
namespace {

constexpr std::string_view kCountdownTimer = "UpdateTime";
constexpr float kCountdownPeriod = 0.5f;  // s

const PlayerAccountTitleDataTournamentsConfiguration& Tournaments() {
    return PlayerAccount::Instance()->titleData->Tournaments;
}

// Turns a null pointer into an empty optional, the form in which Activate expects a tournament
// that does not exist.
std::optional<PlayerAccountTitleDataTournamentConfiguration> LeagueTournament() {
    const auto* tournament = GameProfile::Instance()->rankDefinition->GetTournamentForLeague();
    return tournament ? std::optional(*tournament) : std::nullopt;
}

}  // namespace

void MenuLeaderboard::OnMenuOpen() {
    Menu::OnMenuOpen();
    labelBestPlayer->SetText("");
    labelResetTime->SetText("");
    // The league board is tried first, then the daily one. With neither, the menu goes back before
    // the countdown timer is started.
    if (!Activate(LeagueTournament(), *buttonTournamentLeague) &&
        !Activate(Tournaments().DailyTournament, *buttonTournamentDaily))
        return OnBackClicked();

    Every(kCountdownTimer, kCountdownPeriod, kCountdownPeriod, [this] { UpdateTime(); });
    const int xp = PlayerAccount::Instance()->userProfile->xp();
    const League& league = *GameProfile::Instance()->rankDefinition->GetRankInfo(xp).league;
    labelYourLeagueHeader->SetText("YOUR LEAGUE LEADERBOARD\n" + league.name);
    imageYourLeague->sprite = league.sprite;
}

void MenuLeaderboard::OnMenuClose() {
    Menu::OnMenuClose();
    CancelTimer(kCountdownTimer);
}

bool MenuLeaderboard::Activate(const Tournament& tournament, ui::Button& button) {
    if (!tournament) return false;
    // Both fields must be set before Rebuild, which takes the statistic from the one and the
    // highlighted button from the other.
    activeTournament = tournament;
    activeButton = button;
    Rebuild();
    return true;
}

void MenuLeaderboard::Rebuild() {
    if (!activeTournament) return;
    // The timer keeps ticking during a load; with the old reset time still set, it would write the
    // previous tournament's countdown back into the cleared label.
    nextReset.reset();
    labelResetTime->SetText("");
    labelBestPlayer->SetText("");
    for (ui::Button* button : {buttonTournamentDaily.Get(), buttonTournamentWeekly.Get(), buttonTournamentLeague.Get()})
        button->GetNode().Require<ui::Image>().color =
            button == activeButton ? buttonTournamentBackgroundActive : buttonTournamentBackgroundInActive;
    // The panel destroys its rows as soon as the load starts, so the buttons must let go of the
    // first row beforehand.
    LinkButtonsDownTo(nullptr);

    ShowSpinner();
    panelLeaderboard->UpdateLeaderboard(activeTournament->StatisticName, {}, false, true,
                                        Bind(&MenuLeaderboard::OnLoaded));
}

void MenuLeaderboard::OnLoaded() {
    HideSpinner();
    nextReset = panelLeaderboard->nextReset;
    const std::optional<std::string>& leader = panelLeaderboard->topPlayerName;
    labelBestPlayer->SetText(leader ? "Top Player: " + *leader : "");
    // A failed load or an empty board leaves no row to select, and the buttons then keep the null
    // link that Rebuild gave them.
    if (auto* firstRow = panelLeaderboard->Rows().GetInChildren<ui::Selectable>()) {
        LinkButtonsDownTo(firstRow);
        GameEngineNavigatableContent::SetNavigationUp(firstRow->GetNode(), buttonBack);
    }
    UpdateTime();
}

void MenuLeaderboard::LinkButtonsDownTo(ui::Selectable* firstRow) const {
    for (ui::Button* button :
         {buttonBack.Get(), buttonTournamentDaily.Get(), buttonTournamentWeekly.Get(), buttonTournamentLeague.Get()})
        GameEngineNavigatableContent::SetNavigationDown(button->GetNode(), firstRow);
}

void MenuLeaderboard::UpdateTime() {
    if (!nextReset) return;
    constexpr int64_t kDay = 86400;  // s
    // Clamped so that a reset time already past reads 00:00:00 and not a negative time. Example:
    // 93784 s left gives 1 day, then 7384 / 3600 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds,
    // shown as "Resets in 1 days and 02:03:04".
    const int64_t left = std::max<int64_t>((*nextReset - DateTime::UtcNow()).WholeSeconds(), 0);
    const std::string days = left < kDay ? "" : fmt::format("{} days and ", left / kDay);
    labelResetTime->SetText(
        fmt::format("Resets in {}{:02}:{:02}:{:02}", days, left % kDay / 3600, left / 60 % 60, left % 60));
}

void MenuLeaderboard::OnDailyTournamentClicked() {
    GameEngineAudio::Instance()->Click(true);
    Activate(Tournaments().DailyTournament, *buttonTournamentDaily);
}

void MenuLeaderboard::OnWeeklyTournamentClicked() {
    GameEngineAudio::Instance()->Click(true);
    Activate(Tournaments().WeeklyTournament, *buttonTournamentWeekly);
}

void MenuLeaderboard::OnLeagueTournamentClicked() {
    GameEngineAudio::Instance()->Click(true);
    Activate(LeagueTournament(), *buttonTournamentLeague);
}

void MenuLeaderboard::OnBackClicked() {
    GameEngineAudio::Instance()->Click(true);
    menuManager->BackMenu();
}

}  // namespace fw
