/*
 * Loads the profile of the player named by playerID and manages the friend button for it. PushFor
 * leads through OnMenuOpen to UpdateProfile, whose answer arrives in OnProfile. Both that request
 * and a friend request are bound to currentProfile, so starting another load drops whatever is
 * still pending.
 */
#include "game/menus_front/social/menu_player_profile_popup.h"

#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/social/panel_profile.h"

namespace fw {

void MenuPlayerProfilePopup::PushFor(std::string shownPlayerID) {
    // Must be set before the push, since UpdateProfile reads it when the menu opens.
    playerID = std::move(shownPlayerID);
    menuManager->PushMenu(this);
}

void MenuPlayerProfilePopup::OnMenuOpen() {
    Menu::OnMenuOpen();
    UpdateProfile();
}

void MenuPlayerProfilePopup::UpdateProfile() {
    // Stays hidden while loading, after a failure and on the player's own profile; only OnProfile
    // shows it.
    buttonAddAsFriend->GetNode().SetActive(false);
    panelProfile->ShowLoading();
    // Replacing the lifetime also drops a pending answer from AddFriend, which would otherwise
    // caption the new player's button with the earlier player's result.
    const Lifetime& shown = currentProfile.emplace();
    const auto onError = [this](const GameEnginePlayerAccountError&) { panelProfile->ShowProfileNotFound(); };
    PlayerAccount::Instance()->GetPlayerProfile(playerID, shown.Bind(Bind(&MenuPlayerProfilePopup::OnProfile)),
                                                shown.Bind(Bind(onError)));
}

void MenuPlayerProfilePopup::OnProfile(const std::shared_ptr<PlayerAccountProfile>& profile) {
    panelProfile->ShowProfile(profile);
    if (playerID == PlayerAccount::Instance()->userProfile->userPlayerAccountID) return;

    buttonAddAsFriend->GetNode().SetActive(true);
    const bool isFriend = NetworkManager::Instance()->GetChatFriend(playerID) != nullptr;
    SetFriendButton(isFriend ? "FRIENDS" : "ADD AS FRIEND", !isFriend);
}

void MenuPlayerProfilePopup::SetFriendButton(std::string_view caption, bool interactable) {
    labelAddFriends->SetText(caption);
    buttonAddAsFriend->interactable = interactable;
}

void MenuPlayerProfilePopup::OnAddAsFriendClicked() {
    // Disabled during the request, so a second click cannot send another; only a failure enables
    // it again, for a retry.
    SetFriendButton("ADDING...", false);
    const auto onAdded = [this] {
        SetFriendButton("NOW FRIENDS", false);
        NetworkManager::Instance()->AddChatFriend(playerID);
    };
    const auto onError = [this](const BackendError&) { SetFriendButton("FAILED", true); };
    // currentProfile is set by now, because the button first appears in OnProfile, after
    // UpdateProfile has filled it.
    PlayerAccount::Instance()->AddFriend(playerID, currentProfile->Bind(Bind(onAdded)),
                                         currentProfile->Bind(Bind(onError)));
}

void MenuPlayerProfilePopup::OnBackClicked() {
    GameEngineAudio::Instance()->Click();
    menuManager->PopMenu(false);
}

}  // namespace fw
