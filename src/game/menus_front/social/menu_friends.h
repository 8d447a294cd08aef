#pragma once

#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/account/account_records.h"
#include "game/menu_framework/game_engine_scroll_view.h"
#include "game/menu_framework/menu.h"

namespace fw {

class FriendEntry;
class MenuLoginTarvelle;
class MenuPlayerProfilePopup;

/// Lists the player's friends, and adds and removes them.
class MenuFriends : public Menu {
public:
    static constexpr const char* kNoFriendsText = "ADD OR INVITE FRIENDS FIRST TO CHALLENGE THEM DIRECTLY IN ANY EVENT";

    Required<ui::Button> buttonBack, buttonAdd;
    Required<Node> panelAddFriend;
    Required<ui::TextField> inputUsername;  // a player id or an e-mail address
    Required<ui::Button> buttonBackAddFriendPanel;
    Required<ui::Label> labelMessage;
    Required<MenuLoginTarvelle> menuLogin;
    Required<MenuPlayerProfilePopup> menuProfilePopup;
    Template<FriendEntry> templateRow;
    Required<GameEngineScrollView> scrollView;
    Required<Node> panelFacebook, panelFacebookInvite, panelSeperator;
    Required<ui::Label> textNoFriends;

    void OnMenuOpen() override;
    void OnMenuClose() override;
    void OnChatOnlineStatusChanged(const GameEngineChatFriend&) override;
    void Rebuild();

    void OnAddNewFriend();
    void OnAddNewFriendSearch();
    void OnAddNewFriendClose();
    void OnBackClicked();
    void OnConnectFacebook();
    void OnInviteFacebookFriends();

private:
    struct Lifetime : Tracked {};

    void OnAppPause(bool paused) override;
    Node& Rows() const { return scrollView->content->GetNode(); }
    void OnFriendsList(const GameEnginePlayerAccountFriendsListResults& result);
    void AddRow(const GameEnginePlayerAccountFriendsListEntry& entry);
    void RemoveFriend(const std::string& playerID);
    void LinkButtons();

    std::optional<GameEnginePlayerAccountFriendsListResults> friendsListResult;  // none while a load is under way
    std::optional<Lifetime> currentLoad;  // its answers are bound to it, so a newer load drops them
};

}  // namespace fw
