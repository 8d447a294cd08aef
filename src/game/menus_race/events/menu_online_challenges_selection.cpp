/*
 * Leads from a chosen collection to an event that can be played. Choosing a collection builds one
 * card per usable event, and a page change on the carousel selects a card and joins the lobby
 * named after its event. The network's answer sets joinedLobby, from which VerifySelection derives
 * the state of the buttons. Network callbacks can arrive when nothing or something else is
 * selected, so they check the selection first.
 */
#include <fmt/format.h>

#include "game/account/network_manager.h"
#include "game/foundation/game_engine_misc.h"
#include "game/items/game_profile.h"
#include "game/menus_front/social/menu_challenge_request.h"
#include "game/menus_race/events/event_collection_button.h"
#include "game/menus_race/events/menu_online_challenges.h"
#include "game/menus_race/events/panel_event_node.h"

namespace fw {

void MenuOnlineChallenges::OnEventCollectionSelect(EventCollectionButton* eventCollectionButton) {
    const EventCollectionPtr collection = eventCollectionButton ? eventCollectionButton->eventCollection : nullptr;
    // Has to be worked out before the members below are overwritten. Choosing the same collection
    // twice keeps its cards and the joined lobby. A pending challenge forces a rebuild, because
    // its event is looked for only while cards are added.
    const bool isUnchanged = collection && selectedEventCollection &&
                             selectedEventCollection->Name == collection->Name && !collection->hasChanged &&
                             !challengeRequest;
    selectedEventCollection = collection;
    selectedEventCollectionButton = eventCollectionButton;
    if (collection) {
        eventCollectionButton->Select(true);
        GameProfile::Instance()->SetLastPlayedEventCollection(*collection);
    }
    CloseViews();
    if (!isUnchanged) BuildEventNodes();
    LinkCarouselToCollection();
}

void MenuOnlineChallenges::BuildEventNodes() {
    GameEngineMisc::DestroyChildObjects(scrollViewEvents->content());
    // The selection points at a card just removed, so it is cleared with it; VerifySelection then
    // finds nothing to play and disables the main button.
    selectedEventConfiguration = nullptr;
    selectedEventConfigurationNode = nullptr;
    ShowHeader("EVENT", "SELECT");
    VerifySelection();
    if (!selectedEventCollection) return;

    int pageToShow = 0;
    PanelEventNode* card = nullptr;
    for (EventConfiguration& event : selectedEventCollection->EventConfigurations) {
        // Skipped events leave `card` alone, so the arrows join neighbours that are really shown.
        if (event.Disabled || !event.eventDefinition) continue;
        card = &AddCard(event, card);
        // The sibling index serves as page number. If the second of three events is disabled and
        // the third was played last, its card has index 1 and page 1 is shown. Without a match it
        // stays page 0.
        if (IsCardToShow(*card)) pageToShow = card->GetNode().SiblingIndex();
    }
    scrollViewEvents->RebuildContent();
    scrollViewEvents->ScrollTo(pageToShow, false);
}

PanelEventNode& MenuOnlineChallenges::AddCard(EventConfiguration& event, PanelEventNode* previous) {
    PanelEventNode& card = templateCard.Instantiate(&scrollViewEvents->content());
    card.menuOnlineChallenges = this;
    card.viewport = scrollViewEvents->GetBox();
    card.SetEventConfiguration(event.Share());
    card.SetLocked(event.IsLocked());

    // Each card starts out as the last one; adding another gives its predecessor the arrow
    // forward.
    card.buttonNextEvent->GetNode().SetActive(false);
    card.buttonPrevEvent->GetNode().SetActive(previous != nullptr);
    if (previous) previous->buttonNextEvent->GetNode().SetActive(true);
    // A click on an open card acts as a click on the main button, so both follow the same rules.
    if (!card.isLocked()) card.buttonEventNode->onClick.Add(buttonNext.Get(), &ui::Button::Click);
    return card;
}

bool MenuOnlineChallenges::IsCardToShow(const PanelEventNode& card) {
    const EventConfiguration& event = *card.eventConfiguration();
    if (!challengeRequest) return GameProfile::Instance()->GetLastPlayedEvent(*event.eventCollection) == event.EventID;
    if (ChallengedEventID() != event.UniqueEventID) return false;
    // This test has a side effect: refusing drops the challenge, so the cards added after this one
    // are compared with the last played event instead.
    if (card.isLocked()) RefuseChallenge(MenuChallengeRequest::kLockedReason);
    return !card.isLocked();
}

void MenuOnlineChallenges::OnEventSelected(int /*index*/, Node* selectedPage) {
    PanelEventNode* card = selectedPage ? selectedPage->Get<PanelEventNode>() : nullptr;
    // Being told of the same card again must not leave and rejoin its lobby.
    if (!IsOpen() || !card || !selectedEventCollection || card == selectedEventConfigurationNode) return;
    selectedEventConfigurationNode = card;
    selectedEventConfiguration = card->eventConfiguration();
    card->Refresh();
    card->UpdateLeaderboard(true);
    LinkCarouselToCollection();

    GameProfile::Instance()->SetLastPlayedEvent(*selectedEventCollection, *selectedEventConfiguration);
    // The flag lives on the event and may still be set from an earlier visit. Without a connection
    // the button keeps waiting until OnNetworkConnectedMaster joins the lobby.
    selectedEventConfiguration->joinedLobby = false;
    VerifySelection();
    if (!NetworkManager::IsConnectedAndReady()) return;
    JoinEventLobby(*selectedEventConfiguration);
    OnNetworkLobbyStatisticsUpdated();
}

void MenuOnlineChallenges::LinkCarouselToCollection() const {
    // From any later page, a move to the left turns back.
    const bool leadsOut = selectedEventCollectionButton && scrollViewEvents->selectedPage == 0;
    scrollViewEvents->GetNode().Require<GameEngineFocusable>().SetNavigationLeft(
        leadsOut ? selectedEventCollectionButton->GetNode().Get<ui::Selectable>() : nullptr);
}

void MenuOnlineChallenges::JoinEventLobby(const EventConfiguration& eventConfiguration) {
    NetworkManager::LeaveRoom();
    // Needs a selected event; the callers in this group pass that very event as the argument.
    selectedEventConfiguration->joinedLobby = false;
    VerifySelection();
    NetworkManager::JoinLobby(eventConfiguration.UniqueEventID, online::LobbyType::Sql);
}

void MenuOnlineChallenges::OnNetworkConnectedMaster() {
    if (selectedEventConfiguration && NetworkManager::IsConnectedAndReady())
        JoinEventLobby(*selectedEventConfiguration);
}

void MenuOnlineChallenges::OnNetworkRoomJoinRandomFailed(int /*errorCode*/) {
    // Joining the lobby again resets joinedLobby, so the button waits for a fresh confirmation
    // before another try.
    if (selectedEventConfiguration) JoinEventLobby(*selectedEventConfiguration);
}

void MenuOnlineChallenges::OnNetworkRoomJoined() {
    if (selectedEventConfiguration) JoinEventLobby(*selectedEventConfiguration);
    NetworkManager::LeaveRoom();
}

void MenuOnlineChallenges::OnNetworkLobbyJoined(const std::string& name) {
    // After a quick move from one card to the next, the first lobby's answer may still come in;
    // its name no longer matches and it is ignored.
    if (!selectedEventConfiguration || selectedEventConfiguration->UniqueEventID != name) return;
    selectedEventConfiguration->joinedLobby = true;
    VerifySelection("PLAY", "WAITING...");
    // A challenged event starts without a click, once joinedLobby is set and the button is up to
    // date.
    if (ChallengedEventID() == name) OnNextClicked();
}

void MenuOnlineChallenges::OnNetworkLobbyStatisticsUpdated() {
    if (!selectedEventConfigurationNode || !selectedEventConfiguration) return;
    // A negative count is shown as \"0 players\", and 1 as \"1 player\".
    const int count = std::max(NetworkManager::GetPlayerCountInLobby(selectedEventConfiguration->UniqueEventID), 0);
    selectedEventConfigurationNode->labelPlayers->SetText(fmt::format("{} player{}", count, count == 1 ? "" : "s"));
    selectedEventConfigurationNode->labelRegion->SetText("(" + NetworkManager::GetConnectedRegion() + " Server)");
}

void MenuOnlineChallenges::VerifySelection(std::string_view ok, std::string_view locked) {
    const bool isWelcome = panelWelcome->IsActive();
    const bool isJoined = selectedEventCollection && selectedEventConfigurationNode && selectedEventConfiguration &&
                          selectedEventConfiguration->joinedLobby;
    // A joined event on a locked card reads LOCKED and one not yet joined reads `locked`, both
    // disabled; a joined event on an open card reads `ok`.
    const bool canPlay = isJoined && !selectedEventConfigurationNode->isLocked();
    for (ui::Button* button : buttonViews) {
        button->GetNode().SetActive(!isWelcome);
        button->interactable = canPlay;
    }
    if (canPlay) {
        // Follows the loop because the collection's own switches override the general permission
        // given there.
        buttonLeaderboard->interactable = !selectedEventCollection->HideLeaderboard;
        buttonHistory->interactable = !selectedEventCollection->HidePrizes;
        buttonFriends->interactable = !selectedEventCollection->HideChallenges;
    }

    // The way out of a side view stays open, whatever becomes of the event behind it.
    if (ShownView())
        SetMainButton("BACK", true);
    else if (isWelcome || canPlay)
        SetMainButton(ok, true);
    else
        SetMainButton(isJoined ? "LOCKED" : locked, false);
}

void MenuOnlineChallenges::SetMainButton(std::string_view caption, bool interactable) {
    buttonLabelNext->SetText(caption);
    buttonNext->interactable = interactable;
}

}  // namespace fw
