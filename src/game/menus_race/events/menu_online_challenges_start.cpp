/*
 * Takes the player from a chosen event into a match, and takes up or refuses a pending challenge
 * request. The next button first leaves the welcome panel or an open view, and only a press with
 * neither in the way asks the account to prepare a multiplayer start. That request ends in one of
 * three callbacks, for readiness, missing coins or an error, and each begins by taking down the
 * spinner shown before the request.
 */
#include "game/account/multiplayer_result.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_race/events/menu_online_challenges.h"
#include "game/menus_race/shop/menu_shop.h"

namespace fw {
namespace {

constexpr float kPopupPollSeconds = 1;

using Self = MenuOnlineChallenges;

void ReloadScene() {
    GetScene().Load(GetScene().Name());
}

}  // namespace

void MenuOnlineChallenges::OnNextClicked() {
    GameEngineAudio::Instance()->Click();
    if (panelWelcome->IsActive())
        BuildEventCollections();
    else if (!CloseViews())
        StartSelectedEvent();
}

void MenuOnlineChallenges::StartSelectedEvent() {
    if (!selectedEventCollection || !selectedEventConfiguration) return;
    ShowSpinner();
    PlayerAccount::Instance()->PrepareStartMultiplayer(*selectedEventConfiguration->eventDefinition->levelDefinition,
                                                       true, Bind(&Self::OnReadyToStartEvent),
                                                       Bind(&Self::OnInsufficientCoins), Bind(&Self::OnError));
}

void MenuOnlineChallenges::OnReadyToStartEvent() {
    HideSpinner();
    // The collection may have ended while the server was being asked.
    if (!IsOpen() || !selectedEventConfiguration) return;
    // A notification on screen delays the match. The method calls itself again after one second
    // and repeats the checks above, so an event that ends during the wait still stops the start.
    if (NotificationIsShown())
        return After("OnReadyToStartEvent", kPopupPollSeconds, [this] { OnReadyToStartEvent(); });

    GameProfile::Instance()->SetSelectedEventConfiguration(*selectedEventConfiguration);
    StopListening();
    selectedEventCollection->SetNew(false);
    selectedEventCollection->SetLastPlayedResetTime();
    menuManager->ShowMenu(menuMatch);
}

void MenuOnlineChallenges::OnInsufficientCoins() {
    HideSpinner();
    if (!IsOpen()) return;
    // Does nothing if the player picked the event without a challenge, since no request is pending
    // then.
    RefuseChallenge("Insufficient coins for opponent");
    menuManager->ShowMenu(menuItems);
    menuItems->ShowCurrency(currency::kCoins, "INSUFFICIENT COINS", false, 0);
}

void MenuOnlineChallenges::OnError() {
    HideSpinner();
    if (!SanityCheck()) BackToMenu(*menuMain, true);
}

void MenuOnlineChallenges::ChallengeRequest() {
    const std::optional<std::string> eventID = ChallengedEventID();
    if (!eventID || !PlayerAccount::Instance()->GetEventConfigurationForUniqueEventID(*eventID)) return;
    if (!panelWelcome->IsActive()) CloseViews();
    BuildEventCollections();
}

std::optional<std::string> MenuOnlineChallenges::ChallengedEventID() const {
    // A missing request and a request without the member both end as an empty result, so callers
    // need only one test.
    const Json* id = challengeRequest ? FindMember(challengeRequest->data, "UniqueEventID") : nullptr;
    return id ? std::optional(TextForm(*id)) : std::nullopt;
}

void MenuOnlineChallenges::RefuseChallenge(const std::string& reason) {
    // The exchange empties the member before anything is sent, so a second call finds null and
    // each request is refused at most once.
    if (const ChallengeRequestPtr request = std::exchange(challengeRequest, nullptr))
        NetworkManager::Instance()->SendIgnoreChallengeRequest(*request, reason);
}

void MenuOnlineChallenges::Simulate(bool win) {
    HideSpinner();
    const auto result = std::make_shared<MultiplayerResult>(MultiplayerResult::Reason::Simulate, false);
    result->win = win;
    GameProfile::Instance()->multiplayerResult = result;
    // Set before the menu is told to go, so that the scene is loaded again once it has closed and
    // the stored result is already in the profile.
    callbacks.onMenuClosed = ReloadScene;
    menuManager->ShowMenu(nullptr);
}

}  // namespace fw
