#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/template.h"
#include "game/account/account_records.h"
#include "game/menu_framework/game_engine_scroll_view.h"

namespace fw {

class LeaderboardEntry;
class MenuPlayerProfilePopup;

/// Loads one leaderboard and shows it: the player's own row, and a list of everyone who is ranked.
class PanelLeaderboard : public Component {
public:
    Template<LeaderboardEntry> templateRow;
    Required<LeaderboardEntry> playerEntry;  // outside the list
    Required<GameEngineScrollView> scrollView;
    Required<MenuPlayerProfilePopup> menuProfilePopup;

    // Of the last board that was loaded.
    std::optional<DateTime> nextReset;
    std::optional<std::string> topPlayerName;

    /// An empty template stands for the panel's own. `done` runs after a failure too.
    void UpdateLeaderboard(const std::string& statistic, Template<LeaderboardEntry> rowTemplate, bool useCachedVersion,
                           bool scrollToTop, std::function<void()> done = {});
    void UpdateLeaderboardFromEntries(const GameEnginePlayerAccountLeaderboardResults& results,
                                      const Template<LeaderboardEntry>& rowTemplate, bool scrollToTop);
    Node& Rows() const { return scrollView->content->GetNode(); }

private:
    void OnCreate() override;
    void AddRow(const LeaderboardEntryPtr& entry, const Template<LeaderboardEntry>& rowTemplate);
};

}  // namespace fw
