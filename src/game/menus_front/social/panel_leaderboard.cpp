/*
 * Fetches a leaderboard and turns it into rows, with the player's own entry shown apart from them.
 * UpdateLeaderboard empties the panel and sends the request; UpdateLeaderboardFromEntries fills it
 * from the results, one AddRow per entry. nextReset and topPlayerName are left for the caller to
 * read once `done` runs.
 */
#include "game/menus_front/social/panel_leaderboard.h"

#include "game/account/player_account.h"
#include "game/foundation/game_engine_misc.h"
#include "game/items/game_profile.h"
#include "game/items/rank_definition.h"
#include "game/items/rank_status.h"
#include "game/menus_front/social/leaderboard_entry.h"
#include "game/menus_front/social/menu_player_profile_popup.h"

namespace fw {

void PanelLeaderboard::OnCreate() {
    // Blanks the row's images and name until there is an entry to show. The rank badge is
    // optional, hence the check.
    playerEntry->imageCountry->sprite = playerEntry->imageProfile->sprite = nullptr;
    if (playerEntry->rankStatus) playerEntry->rankStatus->imageRank->sprite = nullptr;
    playerEntry->labelName->SetText("");
}

void PanelLeaderboard::UpdateLeaderboard(const std::string& statistic, Template<LeaderboardEntry> rowTemplate,
                                         bool useCachedVersion, bool scrollToTop, std::function<void()> done) {
    if (!rowTemplate) rowTemplate = templateRow;
    nextReset.reset();
    topPlayerName.reset();
    GameEngineMisc::DestroyChildObjects(Rows());
    playerEntry->ShowUnranked();

    // The rows are destroyed a second time when the answer arrives, because two loads may overlap
    // and the second answer would otherwise add its rows below the first's.
    const auto onResults = [this, rowTemplate, scrollToTop, done](const LeaderboardResultsPtr& results) {
        GameEngineMisc::DestroyChildObjects(Rows());
        UpdateLeaderboardFromEntries(*results, rowTemplate, scrollToTop);
        CallIfSet(done);
    };
    // After a failure the list stays empty and both optionals stay unset, which is how a caller
    // can tell.
    const auto onError = [done](const GameEnginePlayerAccountError&) { CallIfSet(done); };
    PlayerAccount::Instance()->GetLeaderboardEntries(statistic, useCachedVersion, Bind(onResults), Bind(onError));
}

void PanelLeaderboard::UpdateLeaderboardFromEntries(const GameEnginePlayerAccountLeaderboardResults& results,
                                                    const Template<LeaderboardEntry>& rowTemplate, bool scrollToTop) {
    // Nothing is cleared in this method: rows are appended, so a direct caller must empty the list
    // first.
    nextReset = results.nextReset;
    // Without an entry for the player, the unranked display set by UpdateLeaderboard remains.
    if (results.playerEntry) {
        playerEntry->Show(results.playerEntry);
        if (RankStatus* badge = playerEntry->rankStatus) {
            // The player's badge follows the local profile's xp, whereas the badges in the list
            // use the rank stored in each entry.
            const int xp = PlayerAccount::Instance()->userProfile->xp();
            badge->imageRank->GetNode().SetActive(true);
            badge->SetRank(GameProfile::Instance()->rankDefinition->GetRankInfo(xp));
        }
    }
    for (const LeaderboardEntryPtr& entry : results.entries) AddRow(entry, rowTemplate);
    if (scrollToTop) scrollView->Scroll(GameEngineScrollView::ScrollTo::Top, true);
}

void PanelLeaderboard::AddRow(const LeaderboardEntryPtr& entry, const Template<LeaderboardEntry>& rowTemplate) {
    LeaderboardEntry& row = rowTemplate.Instantiate(&Rows());
    row.Show(entry);
    // Rank 0 means there is no rank to show, so the badge is hidden.
    if (row.rankStatus && entry->rank != 0) row.rankStatus->SetRank(entry->rank);
    if (row.rankStatus && entry->rank == 0) row.rankStatus->GetNode().SetActive(false);
    // Positions count from 1. If no entry holds the first position, the name stays unset.
    if (entry->position == 1) topPlayerName = entry->userDisplayName;
    // The id is copied into the callback, as a click comes long after this call has returned.
    row.onClicked.Add(this, [this, id = entry->playerID] { menuProfilePopup->PushFor(id); });
}

}  // namespace fw
