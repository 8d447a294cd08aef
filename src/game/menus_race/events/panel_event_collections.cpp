/*
 * Makes a tile for each event collection that is not disabled, chooses the one to start with, and
 * refreshes the tiles twice a second while the menu is open. A rebuild follows whenever the
 * account reports new collections and the list is visible. The menu holds the current selection:
 * OnEventCollectionSelect clears the other tiles and hands it the chosen one, or null is passed
 * when nothing can be selected. OnMenuOpened and OnMenuClose must stay a pair, as one sets up the
 * timer and callback that the other removes.
 */
#include "game/menus_race/events/panel_event_collections.h"

#include "game/account/player_account.h"
#include "game/foundation/game_engine_misc.h"
#include "game/items/game_profile.h"
#include "game/menus_front/social/menu_challenge_request.h"
#include "game/menus_race/events/event_collection_button.h"
#include "game/menus_race/events/menu_online_challenges.h"

namespace fw {
namespace {

constexpr std::string_view kRefreshTimer = "UpdateEventCollections";
constexpr float kRefreshPeriod = 0.5f;  // s

}  // namespace

void PanelEventCollections::OnCreate() {
    GameEngineMisc::DestroyChildObjects(GetNode());
}

void PanelEventCollections::OnMenuOpened() {
    Every(kRefreshTimer, kRefreshPeriod, kRefreshPeriod, [this] { UpdateEventCollections(); });
    PlayerAccount::onEventCollectionsUpdated = Bind([this] {
        // Behind the welcome panel the list waits to be asked for.
        if (GetNode().IsActiveInScene()) BuildEventCollection();
    });
}

void PanelEventCollections::OnMenuClose() {
    CancelTimer(kRefreshTimer);
    // The account has a single slot for this callback. Left in place, it would let account updates
    // reach this panel after the menu has closed.
    PlayerAccount::onEventCollectionsUpdated = nullptr;
}

std::vector<EventCollectionButton*> PanelEventCollections::Tiles() const {
    return GetNode().GetAllInChildren<EventCollectionButton>();
}

void PanelEventCollections::BuildEventCollection() {
    MenuOnlineChallenges& menu = *menuOnlineChallenges;
    GameEngineMisc::DestroyChildObjects(GetNode());
    for (const EventCollectionPtr& collection : PlayerAccount::Instance()->titleData->EventCollections)
        if (!collection->IsDisabled()) AddTile(collection);

    // The choice falls from the challenged tile to the last played one and then to the first in
    // the list. Only that first tile is tried at the end, so if it is locked the menu gets null,
    // and the next timer step looks through the rest for a selectable one.
    EventCollectionButton* target = RouteChallenge();
    if (!target) target = FindLastChosenTile();
    if (!target || !target->IsSelectable()) target = GetNode().GetInChildren<EventCollectionButton>();
    if (target && target->IsSelectable())
        target->OnSelect();
    else
        menu.OnEventCollectionSelect(nullptr);

    scrollView->RebuildNavigation();
    scrollView->Scroll(GameEngineScrollView::ScrollTo::Top, true);
    // Comes after the scroll to the top, which would otherwise move a selected tile far down the
    // list out of sight again.
    if (menu.selectedEventCollectionButton) scrollView->EnsureVisible(menu.selectedEventCollectionButton->GetNode());
}

void PanelEventCollections::AddTile(const EventCollectionPtr& collection) {
    if (collection->HasJustExpired()) menuOnlineChallenges->EnableInventoryFetchForReward();
    EventCollectionButton& tile = templateTile.Instantiate(&GetNode());
    auto* carousel = menuOnlineChallenges->scrollViewEvents->GetNode().Get<ui::Selectable>();
    tile.GetNode().Require<GameEngineFocusable>().SetNavigationRight(carousel);
    tile.panelEventCollections = this;
    tile.SetEventCollection(collection);
    tile.UpdateEventCollection();
}

EventCollectionButton* PanelEventCollections::FindLastChosenTile() const {
    const std::optional<std::string> name = GameProfile::Instance()->GetLastPlayedEventCollection();
    // Without a stored name the comparison with the empty optional is false for each tile, so the
    // result is null.
    for (EventCollectionButton* tile : Tiles())
        if (tile->eventCollection->Name == name) return tile;
    return nullptr;
}

EventCollectionButton* PanelEventCollections::RouteChallenge() {
    const std::optional<std::string> eventID = menuOnlineChallenges->ChallengedEventID();
    if (!eventID) return nullptr;
    for (EventCollectionButton* tile : Tiles()) {
        // Disabled collections have no tile, so a challenge for one of them matches nothing and
        // the request is left as it is.
        if (!tile->eventCollection->GetEventConfigurationForUniqueEventID(*eventID)) continue;
        if (tile->IsSelectable()) return tile;
        menuOnlineChallenges->RefuseChallenge(MenuChallengeRequest::kLockedReason);
        // The search ends with the refusal, which also clears the request. The null result sends
        // BuildEventCollection on to its next choice.
        break;
    }
    return nullptr;
}

void PanelEventCollections::UpdateEventCollections() {
    for (EventCollectionButton* tile : Tiles()) tile->UpdateEventCollection();
    // A present selection is left alone, so this step does not move the player to another tile.
    // Without one, it takes the first tile that has become selectable since the last refresh.
    if (menuOnlineChallenges->selectedEventCollectionButton) return;
    if (EventCollectionButton* first = FindFirstSelectableEventCollection()) first->OnSelect();
}

void PanelEventCollections::OnEventCollectionSelect(EventCollectionButton& eventCollectionButton) {
    for (EventCollectionButton* tile : Tiles())
        if (tile != &eventCollectionButton) tile->Select(false);
    menuOnlineChallenges->OnEventCollectionSelect(&eventCollectionButton);
}

// Unlike FindFirstSelectableEventCollection this also acts: it clears the tiles it passes over,
// selects the one it finds, and tells the menu when there is none.
void PanelEventCollections::OnEventCollectionSelectFirstSelectable() {
    for (EventCollectionButton* tile : Tiles()) {
        if (tile->IsSelectable()) return tile->OnSelect();
        tile->Select(false);
    }
    menuOnlineChallenges->OnEventCollectionSelect(nullptr);
}

EventCollectionButton* PanelEventCollections::FindFirstSelectableEventCollection() const {
    for (EventCollectionButton* tile : Tiles())
        if (tile->IsSelectable()) return tile;
    return nullptr;
}

}  // namespace fw
