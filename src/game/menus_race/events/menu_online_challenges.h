#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/account/account_records.h"
#include "game/account/event_collection.h"
#include "game/menu_framework/game_engine_scroll_view.h"
#include "game/menu_framework/game_engine_snap_scroll_view.h"
#include "game/menu_framework/menu.h"

namespace fw {

class Dialog;
class EventCollectionButton;
class FriendEntry;
class HistoryEntry;
class LeaderboardEntry;
class MenuPlayerProfilePopup;
class MenuShop;
class PanelEventCollectionInfo;
class PanelEventCollections;
class PanelEventInfo;
class PanelEventNode;
class PanelLeaderboard;

/// The online events: their collections in a list, and the selected collection's events on a carousel, which one of
/// five side views can replace. An event can be played once its lobby is joined.
class MenuOnlineChallenges : public Menu {
public:
    Required<Menu> menuGameModeSelect, menuMain, menuFriends;
    Handle<Menu> menuMatch;
    Handle<MenuShop> menuItems;
    Required<MenuPlayerProfilePopup> menuProfilePopup;

    Required<ui::Label> labelEvent, labelEventSmall;  // the header
    Required<Node> panelWelcome, panelEvents;         // one or the other
    Required<PanelEventCollections> panelEventCollections;
    Required<Node> panelEventSelect;                      // holds the carousel
    Required<GameEngineSnapScrollView> scrollViewEvents;  // its node has a selectable and a focusable
    Template<PanelEventNode> templateCard;
    Required<ui::Button> buttonNext;
    Required<ui::Label> buttonLabelNext;
    Required<ui::Button> buttonFriends, buttonHistory, buttonLeaderboard;
    std::vector<Handle<ui::Button>> buttonViews;
    std::vector<Handle<ui::Button>> buttonsSimulate;  // for a debug build
    Template<Dialog> templateDialog;

    // The side views.
    std::vector<Handle<Node>> panelViews;

    Required<Node> panelFriends;
    Required<ui::Image> imagePlayWithFriendBackground;
    Template<FriendEntry> templateFriendRow;
    Required<GameEngineScrollView> scrollViewFriends;
    Required<GameEngineFocusable> focusableHeaderFriends, focusableManageFriends;
    Required<ui::Button> buttonManageFriends;
    Required<ui::Label> textButtonManageFriends, textNoFriendsYet;

    Required<Node> panelHistory;
    Template<HistoryEntry> templateHistoryRow;
    Required<GameEngineScrollView> scrollViewHistory;
    Required<GameEngineFocusable> focusableHeaderHistory;
    Required<ui::Label> textHistory;

    Required<PanelEventCollectionInfo> panelEventCollectionInfo;
    Required<PanelEventInfo> panelEventInfo;
    Required<ui::Image> imageEventInfoBackground;

    Required<PanelLeaderboard> panelLeaderboard;
    Required<ui::Image> imageLeaderboardBackground;
    Template<LeaderboardEntry> templateLeaderboardRow;
    Required<GameEngineFocusable> focusableHeaderLeaderboard;
    Required<ui::Label> textLeaderboard, labelLeaderboardName;

    EventCollectionPtr selectedEventCollection;
    Handle<EventCollectionButton> selectedEventCollectionButton;
    EventConfigurationPtr selectedEventConfiguration;
    Handle<PanelEventNode> selectedEventConfigurationNode;
    ChallengeRequestPtr challengeRequest;  // accepted, and still to be led to its event

    // Coming and going (menu_online_challenges.cpp)
    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnMenuClose() override;
    /// Keeps reloading the inventory while the menu is open, for the prizes of a collection that has ended.
    void EnableInventoryFetchForReward();
    void OnReLoginRequired();
    void OnBackClicked();
    void OnShowRewardsClicked();
    void OnManageFriendsClicked();
    void OnOptionsClicked();

    // Choosing an event (menu_online_challenges_selection.cpp)
    /// Null selects no collection.
    void OnEventCollectionSelect(EventCollectionButton* eventCollectionButton);
    void SelectPrevEvent() { scrollViewEvents->ScrollPrev(false); }
    void SelectNextEvent() { scrollViewEvents->ScrollNext(false); }
    void OnNetworkConnectedMaster() override;
    void OnNetworkLobbyJoined(const std::string& name) override;
    void OnNetworkLobbyStatisticsUpdated() override;
    void OnNetworkRoomJoinRandomFailed(int errorCode) override;
    void OnNetworkRoomJoined() override;

    // Starting it (menu_online_challenges_start.cpp)
    /// The main button: leaves the welcome panel, closes a side view, or starts the event.
    void OnNextClicked();
    void StartSelectedEvent();
    void OnReadyToStartEvent();
    void OnInsufficientCoins();
    void OnError();
    /// Selects the event of `challengeRequest`, which then starts as soon as its lobby is joined.
    void ChallengeRequest();
    /// The pending challenge's "UniqueEventID".
    std::optional<std::string> ChallengedEventID() const;
    /// Answers and drops the pending challenge, if there is one.
    void RefuseChallenge(const std::string& reason);
    void OnReadyToStartSimulateWin() { Simulate(true); }
    void OnReadyToStartSimulateLose() { Simulate(false); }

    // The side views (menu_online_challenges_views.cpp, and _friends.cpp)
    void OnPlayWithFriendClicked();
    void OnHistoryClicked();
    void OnLeaderboardClicked();
    void OnEventInfoClicked();
    void OnEventCollectionInfoClicked(const EventCollectionPtr& eventCollection);
    void LeaderboardUpdated(const PanelEventNode& eventNode, bool scrollToTop);
    void OnChatOnlineStatusChanged(const GameEngineChatFriend&) override;

private:
    void OnCreate() override;
    void UpdateAutoplay() override;

    bool NeedsWelcome() const;
    void ShowWelcome();
    void ShowHeader(std::string_view large, std::string_view small);
    void BuildEventCollections();
    /// False when the player must log in again.
    bool SanityCheck() const;
    void UpdateEventStats();
    void StopListening();
    void BackToMenu(Menu& menu, bool relogin);
    void Cleanup();

    void BuildEventNodes();
    PanelEventNode& AddCard(EventConfiguration& event, PanelEventNode* previous);
    bool IsCardToShow(const PanelEventNode& card);
    void OnEventSelected(int index, Node* selectedPage);
    void LinkCarouselToCollection() const;
    void JoinEventLobby(const EventConfiguration& eventConfiguration);
    /// Enables the buttons that the selection allows. The main one reads `ok`, or `locked` while it has to wait.
    void VerifySelection(std::string_view ok = "PLAY", std::string_view locked = "JOINING...");
    void SetMainButton(std::string_view caption, bool interactable);
    void Simulate(bool win);

    /// Null while none is.
    Node* ShownView() const;
    void HideViews();
    void OpenView(Node& view, std::string_view header, std::string_view headerSmall, ui::Image* background);
    /// Answers whether one was open.
    bool CloseViews();
    void RebuildHistory();
    void OnHistory(const GameEnginePlayerAccountGetHistoryResult& history);
    void AddHistoryRow(const GameEnginePlayerAccountGetHistoryGame& game);
    void RebuildLeaderboard(bool scrollToTop);

    void RebuildFriends();
    void OnFriendsList(const GameEnginePlayerAccountFriendsListResults& friends);
    void AddFriendRow(const GameEnginePlayerAccountFriendsListEntry& entry);
    void ShowManageFriends(bool hasFriends);
    void ChallengeFriend(FriendEntry& row);
    void ShowNotificationsHint();
    void AutoPlayChallengeFriend();

    bool inventoryFetchEnabled = false;
    Handle<FriendEntry> autoPlayChallengeEntry;
};

}  // namespace fw
