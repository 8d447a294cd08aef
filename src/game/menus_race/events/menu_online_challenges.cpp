/*
 * Runs the life cycle of the online events screen. Opening clears the selection, and once open the
 * screen starts its timer, checks the login, listens to the network and shows either the welcome
 * panel or the collection list. Closing undoes this in two steps: the network listener goes in
 * OnMenuClosing, the named timers and the login callback in Cleanup. The selection members cleared
 * here are filled again by the handlers for choosing an event.
 */
#include "game/menus_race/events/menu_online_challenges.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_race/events/panel_event_collections.h"
#include "game/menus_race/events/panel_event_node.h"
#include "game/menus_race/shop/menu_shop.h"

namespace fw {
namespace {

constexpr std::string_view kStatsTimer = "UpdateEventStats";
constexpr float kStatsPeriod = 2.5f;  // s
constexpr std::string_view kInventoryTimer = "FetchInventoryForReward";
constexpr float kInventoryPeriod = 10;  // s

}  // namespace

void MenuOnlineChallenges::OnCreate() {
    Menu::OnCreate();
    // Tiles reach this menu through the panel, so the link must exist before a tile can ask for
    // its info view.
    panelEventCollections->menuOnlineChallenges = this;
    scrollViewEvents->onPageChange.Add(this, &MenuOnlineChallenges::OnEventSelected);
    HideViews();
    panelWelcome->SetActive(false);
    panelEvents->SetActive(true);
}

void MenuOnlineChallenges::OnMenuOpening() {
    Menu::OnMenuOpening();
    inventoryFetchEnabled = false;
    // OnEventCollectionSelect keeps the existing cards when the same collection is chosen again;
    // with null here, the first choice after opening builds them anew.
    selectedEventCollection = nullptr;
    selectedEventCollectionButton = nullptr;
    selectedEventConfiguration = nullptr;
    selectedEventConfigurationNode = nullptr;
    // A challenge has to be set after this point to survive the opening.
    challengeRequest = nullptr;
    NetworkManager::LeaveRoom();

    GameProfile& profile = *GameProfile::Instance();
    profile.returnToMenuAfterGame.reset();
    for (ui::Button* button : buttonsSimulate) button->GetNode().SetActive(profile.isDebugBuild);
}

void MenuOnlineChallenges::OnMenuOpen() {
    Menu::OnMenuOpen();
    // Or an empty list would fade in first.
    if (NeedsWelcome()) ShowWelcome();
}

void MenuOnlineChallenges::OnMenuOpened() {
    Menu::OnMenuOpened();
    panelEventCollections->OnMenuOpened();
    Every(kStatsTimer, kStatsPeriod, kStatsPeriod, [this] { UpdateEventStats(); });
    // Leaves before the listener and the list are set up, since neither is of use until the player
    // has logged in again.
    if (!SanityCheck()) return PlayerAccount::Instance()->Relogin(*menuManager, *menuMain);

    NetworkManager::Instance()->AddListener(*this);
    if (NeedsWelcome()) {
        ShowWelcome();
    } else {
        BuildEventCollections();
        CloseViews();
    }
    PlayerAccount::onReLoginRequired.Add(this, &MenuOnlineChallenges::OnReLoginRequired);

    // A pending challenge starts its event by itself, so focus and notifications are left alone.
    if (challengeRequest) return;
    if (buttonNext->interactable) GameEngineInput::SetSelectedObject(&buttonNext->GetNode());
    SetNotificationsEnabled(true);
}

void MenuOnlineChallenges::OnMenuClosing() {
    Menu::OnMenuClosing();
    NetworkManager::Instance()->RemoveListener(*this);
}

void MenuOnlineChallenges::OnMenuClose() {
    Menu::OnMenuClose();
    Cleanup();
}

void MenuOnlineChallenges::Cleanup() {
    panelEventCollections->OnMenuClose();
    CancelTimer(kStatsTimer);
    CancelTimer(kInventoryTimer);
    inventoryFetchEnabled = false;
    PlayerAccount::onReLoginRequired.Remove(this, &MenuOnlineChallenges::OnReLoginRequired);
}

bool MenuOnlineChallenges::NeedsWelcome() const {
    // A challenge skips the welcome even for a player who has never chosen a collection, because
    // its event has to be found in the list.
    return !challengeRequest && !GameProfile::Instance()->GetLastPlayedEventCollection();
}

void MenuOnlineChallenges::ShowWelcome() {
    ShowHeader("WELCOME", "");
    panelWelcome->SetActive(true);
    panelEvents->SetActive(false);
    HideViews();
    // Comes last because it reads the panels set above: an active welcome panel enables the
    // button, and a side view still open would turn its caption into BACK.
    VerifySelection("CONTINUE", "");
}

void MenuOnlineChallenges::ShowHeader(std::string_view large, std::string_view small) {
    labelEvent->SetText(large);
    labelEventSmall->SetText(small);
}

void MenuOnlineChallenges::BuildEventCollections() {
    panelWelcome->SetActive(false);
    panelEvents->SetActive(true);
    panelEventCollections->BuildEventCollection();
}

void MenuOnlineChallenges::UpdateEventStats() {
    if (selectedEventConfigurationNode) selectedEventConfigurationNode->UpdateLeaderboard(false);
}

void MenuOnlineChallenges::EnableInventoryFetchForReward() {
    // The flag lets repeated calls share one timer. Cleanup cancels the timer and resets the flag
    // together, so the next opening can start it again.
    if (std::exchange(inventoryFetchEnabled, true)) return;
    LogInfo("MenuOnlineChallenge: Enable Inventory fetch...");
    Every(kInventoryTimer, kInventoryPeriod, kInventoryPeriod,
          [] { PlayerAccount::Instance()->UpdateUserInventory(); });
}

bool MenuOnlineChallenges::SanityCheck() const {
    return !PlayerAccount::Instance()->IsReLoginRequired(true, false);
}

void MenuOnlineChallenges::OnReLoginRequired() {
    // The callback may come while another menu is current, and the login is checked once more
    // before the player is sent away.
    if (IsOpen() && menuManager->CurrentMenu == this && !SanityCheck()) BackToMenu(*menuMain, true);
}

void MenuOnlineChallenges::StopListening() {
    CancelAllTimers();
    NetworkManager::Instance()->RemoveListener(*this);
}

void MenuOnlineChallenges::BackToMenu(Menu& menu, bool relogin) {
    // Stops timers and network callbacks before the change of menu, so none of them acts on a
    // screen being left. The listener may be removed again in OnMenuClosing.
    StopListening();
    if (relogin)
        PlayerAccount::Instance()->Relogin(*menuManager, menu);
    else
        menuManager->ShowMenu(&menu);
}

void MenuOnlineChallenges::OnBackClicked() {
    GameEngineAudio::Instance()->Click();
    BackToMenu(*menuGameModeSelect, false);
}

void MenuOnlineChallenges::OnShowRewardsClicked() {
    GameEngineAudio::Instance()->Click();
    menuManager->ShowMenu(menuItems);
}

void MenuOnlineChallenges::OnManageFriendsClicked() {
    GameEngineAudio::Instance()->Click();
    menuManager->ShowMenu(menuFriends);
}

void MenuOnlineChallenges::OnOptionsClicked() {
    GameEngineAudio::Instance()->Click();
}

void MenuOnlineChallenges::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    const auto oneIn = [](int frames) { return GameRandom().Int(0, frames) == 0; };
    // Each branch that presses a button returns, so one call presses at most one. An event is only
    // started or left once its lobby is joined.
    if (buttonNext->GetNode().IsActive()) {
        if (panelWelcome->IsActive()) {
            if (oneIn(250)) return OnNextClicked();
        } else if (selectedEventConfiguration && selectedEventConfiguration->joinedLobby && AutoplayDraws(5)) {
            return AutoplayDraws(50) ? OnNextClicked() : OnBackClicked();
        }
    }
    if (oneIn(200)) OnPlayWithFriendClicked();
}

}  // namespace fw
