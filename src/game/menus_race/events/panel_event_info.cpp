/*
 * Fills the panels that describe a collection and a single event. For an event,
 * SetEventConfiguration builds one table row per prize, and UpdateLeaderboard then writes the
 * current holders into those rows from the cached board, so it needs an event to have been set
 * first.
 */
#include "game/menus_race/events/panel_event_info.h"

#include "game/account/player_account.h"
#include "game/foundation/game_engine_misc.h"
#include "game/items/game_mode_definition.h"

namespace fw {
namespace {

constexpr const char* kNoHolderText = "WAITING...";

}  // namespace

std::string EventTitle(const EventConfiguration& event) {
    return event.eventCollection->Name + " - " + event.eventDefinition->eventName;
}

void PanelEventCollectionInfo::SetEventCollection(EventCollectionPtr collection) {
    eventCollection = std::move(collection);
    labelCollectionName->SetText(eventCollection->Name);
    labelCollectionInfo->SetText(eventCollection->Info);
}

void PanelEventInfo::SetEventConfiguration(EventConfigurationPtr event) {
    eventConfiguration = std::move(event);
    labelEventName->SetText(EventTitle(*eventConfiguration));
    GameEngineMisc::DestroyChildObjects(Rows());
    // Counts up with the rows: three prizes give the ranks 1, 2 and 3 and leave 4 here, which
    // UpdateLeaderboard uses as its upper limit.
    maxRank = 1;
    for (const int prize : eventConfiguration->Prizes) {
        EventPrizeMoney& row = templateRow.Instantiate(&Rows());
        row.labelRank->SetText(std::to_string(maxRank++));
        row.labelPrize->SetVirtualCurrency(currency::kCoins, prize);
        row.labelName->SetText(kNoHolderText);
    }
    scrollViewTable->Scroll(GameEngineScrollView::ScrollTo::Top, true);
}

void PanelEventInfo::UpdateLeaderboard() {
    const auto board = PlayerAccount::Instance()->GetCachedLeaderboardEntries(eventConfiguration->Leaderboard);
    if (!board) return;
    // Each name is reset first, so that a player who has dropped out of the prize places does not
    // stay in the table.
    for (EventPrizeMoney* row : Rows().GetAllInChildren<EventPrizeMoney>()) row->labelName->SetText(kNoHolderText);
    // Positions count from 1 and child rows from 0. With three prizes, position 3 goes to child 2,
    // while position 4 has no row and is passed over.
    for (const LeaderboardEntryPtr& entry : board->entries)
        if (entry->position >= 1 && entry->position < maxRank)
            Rows().Child(entry->position - 1).Require<EventPrizeMoney>().labelName->SetText(entry->userDisplayName);
}

}  // namespace fw
