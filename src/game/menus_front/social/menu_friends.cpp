/*
 * Lists the player's friends and lets them be added, removed, viewed or invited. Everything turns
 * on Rebuild, which clears the rows and requests the list again; OnFriendsList then adds the rows
 * and links the focus. Opening the menu, returning to the app, adding or removing a friend and a
 * social login all lead back to it. The last list received is kept for the duplicate check in the
 * search.
 */
#include "game/menus_front/social/menu_friends.h"

#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_misc.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/social/focus_links.h"
#include "game/menus_front/social/friend_entry.h"
#include "game/menus_front/social/menu_login_tarvelle.h"
#include "game/menus_front/social/menu_player_profile_popup.h"

namespace fw {

void MenuFriends::OnMenuOpen() {
    Menu::OnMenuOpen();
    NetworkManager::Instance()->AddListener(*this);
    labelMessage->SetText("");
    panelAddFriend->SetActive(false);
    Rebuild();
}

void MenuFriends::OnMenuClose() {
    Menu::OnMenuClose();
    NetworkManager::Instance()->RemoveListener(*this);
}

void MenuFriends::OnAppPause(bool paused) {
    if (!paused && IsOpen()) Rebuild();
}

void MenuFriends::OnChatOnlineStatusChanged(const GameEngineChatFriend&) {
    // Updates every row without looking for the friend who changed. That is harmless for the
    // others, because a row whose state is unchanged plays no sound again.
    for (FriendEntry* row : Rows().GetAllInChildren<FriendEntry>()) row->UpdateOnlineStatus();
}

void MenuFriends::Rebuild() {
    friendsListResult.reset();
    textNoFriends->GetNode().SetActive(true);
    textNoFriends->SetText("LOOKING FOR FRIENDS...");
    GameEngineMisc::DestroyChildObjects(Rows());
    LinkButtons();
    ShowSpinner();

    PlayerAccount& account = *PlayerAccount::Instance();
    // Replacing currentLoad ends the lifetime that the previous load's callbacks were bound to, so
    // a late answer cannot add its rows to the new list.
    const Lifetime& load = currentLoad.emplace();
    account.GetFriendsList(load.Bind(Bind(&MenuFriends::OnFriendsList)), load.Bind(Bind([this](const auto& /*error*/) {
        textNoFriends->SetText(kNoFriendsText);
        HideSpinner();
    })));

    const bool isSocial = account.userProfile->IsFacebookAccount();
    panelFacebook->SetActive(!isSocial);
    panelFacebookInvite->SetActive(isSocial);
    panelSeperator->SetActive(true);
}

void MenuFriends::OnFriendsList(const GameEnginePlayerAccountFriendsListResults& result) {
    HideSpinner();
    for (const auto& entry : result.entries) AddRow(entry);
    friendsListResult = result;
    LinkButtons();
    scrollView->Scroll(GameEngineScrollView::ScrollTo::Top, true);
    textNoFriends->SetText(kNoFriendsText);
    textNoFriends->GetNode().SetActive(result.entries.empty());
}

void MenuFriends::AddRow(const GameEnginePlayerAccountFriendsListEntry& entry) {
    FriendEntry& row = templateRow.Instantiate(&Rows());
    row.Show(entry);
    // The ID is copied into the callback, as the entry is only a reference and the click comes
    // much later.
    row.buttonViewProfile->onClick.Add(this, [this, id = entry.playerID] {
        GameEngineAudio::Instance()->Click();
        menuProfilePopup->PushFor(id);
    });
    // Friends with a Facebook ID cannot be removed here, so their button is hidden.
    if (row.facebookID.empty())
        row.buttonRemove->onClick.Add(this, [this, id = entry.playerID] { RemoveFriend(id); });
    else
        row.buttonRemove->GetNode().SetActive(false);
}

void MenuFriends::RemoveFriend(const std::string& playerID) {
    GameEngineAudio::Instance()->Click();
    ShowSpinner();
    // Serves as both the success and the error callback, hence the open parameter list. The list
    // is reloaded even after a failure.
    const auto rebuild = Bind([this](const auto&... /*error*/) {
        HideSpinner();
        Rebuild();
    });
    PlayerAccount::Instance()->RemoveFriend(playerID, rebuild, rebuild);
}

// Ties the ends of the list to the buttons around it: back, first row, last row, add. A single row
// is both first and last. Rebuild and OnFriendsList both call this, because the rows change in
// each.
void MenuFriends::LinkButtons() {
    const std::vector<FriendEntry*> rows = Rows().GetAllInChildren<FriendEntry>();
    if (rows.empty()) return LinkVertically(*buttonBack, *buttonAdd);
    LinkVertically(*buttonBack, *rows.front()->buttonViewProfile);
    LinkVertically(*rows.back()->buttonViewProfile, *buttonAdd);
}

void MenuFriends::OnAddNewFriend() {
    GameEngineAudio::Instance()->Click();
    panelAddFriend->SetActive(true);
    GameEngineInput::SetSelectedObject(&buttonBackAddFriendPanel->GetNode());
}

void MenuFriends::OnAddNewFriendSearch() {
    GameEngineAudio::Instance()->Click();
    const std::string match = inputUsername->Text();
    // Compares the typed text exactly with the player IDs. While no list has arrived the check is
    // skipped and the request is sent.
    if (friendsListResult &&
        std::ranges::count(friendsListResult->entries, match, &GameEnginePlayerAccountFriendsListEntry::playerID) > 0)
        return labelMessage->SetText("Already friends");

    ShowSpinner();
    const auto onAdded = [this] {
        HideSpinner();
        labelMessage->SetText("");
        inputUsername->SetText("");
        panelAddFriend->SetActive(false);
        Rebuild();
    };
    // The panel and the typed text stay, so the player can correct the entry and search again.
    const auto onError = [this](const BackendError&) {
        HideSpinner();
        labelMessage->SetText("User not found");
    };
    PlayerAccount::Instance()->AddFriend(match, Bind(onAdded), Bind(onError));
}

void MenuFriends::OnAddNewFriendClose() {
    GameEngineAudio::Instance()->Click();
    panelAddFriend->SetActive(false);
}

void MenuFriends::OnBackClicked() {
    GameEngineAudio::Instance()->Click(true);
    // Back closes the add panel first; a second press leaves the menu.
    if (panelAddFriend->IsActive())
        panelAddFriend->SetActive(false);
    else
        menuManager->BackMenu();
}

void MenuFriends::OnConnectFacebook() {
    GameEngineAudio::Instance()->Click();
    // Rebuild also chooses between the connect and invite panels, so it must run again once the
    // account may have become a Facebook one.
    menuLogin->PushForSocialLogin(Bind([this] {
        panelAddFriend->SetActive(false);
        Rebuild();
    }));
}

void MenuFriends::OnInviteFacebookFriends() {
    GameEngineAudio::Instance()->Click();
    PlayerAccount::Instance()->InviteFacebookFriends();
}

}  // namespace fw
