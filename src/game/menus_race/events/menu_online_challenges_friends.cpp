/*
 * Runs the side view for challenging friends. Opening it empties the list and requests the
 * friends; the answer fills one row per friend, links the focus from the header down to the manage
 * button, and may let autoplay press a challenge button. A press sends the invitation and marks
 * the row as invited. While the view is shown, changes of online status refresh its rows.
 */
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_misc.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/dialog.h"
#include "game/menus_front/social/focus_links.h"
#include "game/menus_front/social/friend_entry.h"
#include "game/menus_front/social/menu_friends.h"
#include "game/menus_race/events/menu_online_challenges.h"
#include "game/services/engagement/game_engine_push_notification.h"

namespace fw {
namespace {

constexpr float kShortestHintSeconds = 1, kLongestHintSeconds = 2;

}  // namespace

void MenuOnlineChallenges::OnPlayWithFriendClicked() {
    GameEngineAudio::Instance()->Click();
    OpenView(*panelFriends, "FRIENDS", "", imagePlayWithFriendBackground);
    RebuildFriends();
}

void MenuOnlineChallenges::RebuildFriends() {
    textNoFriendsYet->GetNode().SetActive(true);
    textNoFriendsYet->SetText("LOOKING FOR FRIENDS...");
    buttonManageFriends->GetNode().SetActive(false);
    GameEngineMisc::DestroyChildObjects(scrollViewFriends->content->GetNode());
    // The focus links into the old rows are replaced here, and OnFriendsList sets new ones once
    // the answer is in.
    focusableHeaderFriends->SetNavigationDown(nullptr);
    focusableManageFriends->SetNavigationUp(buttonNext);

    ShowSpinner();
    PlayerAccount::Instance()->GetFriendsList(Bind(&MenuOnlineChallenges::OnFriendsList),
                                              Bind([this](const auto& /*error*/) { OnFriendsList({}); }));
}

void MenuOnlineChallenges::OnFriendsList(const GameEnginePlayerAccountFriendsListResults& friends) {
    // Must come before the check below: the answer can arrive after the menu has closed, and the
    // spinner would stay on.
    HideSpinner();
    if (!IsOpen()) return;
    for (const auto& entry : friends.entries) AddFriendRow(entry);
    ShowManageFriends(!friends.entries.empty());

    ui::Selectable& header = *focusableHeaderFriends->selectable;
    const auto rows = scrollViewFriends->content->GetNode().GetAllInChildren<FriendEntry>();
    // Only the ends of the list are linked here: header to first row, last row to manage button.
    // Without rows the header leads straight to the manage button, so the focus never meets a gap.
    LinkVertically(header, rows.empty() ? *buttonManageFriends : *rows.front()->buttonChallenge);
    if (!rows.empty()) LinkVertically(*rows.back()->buttonChallenge, *buttonManageFriends);
    scrollViewFriends->Scroll(GameEngineScrollView::ScrollTo::Top, true);
    AutoPlayChallengeFriend();
}

void MenuOnlineChallenges::AddFriendRow(const GameEnginePlayerAccountFriendsListEntry& entry) {
    FriendEntry& row = templateFriendRow.Instantiate(&scrollViewFriends->content->GetNode());
    row.Show(entry);
    row.buttonChallenge->onClick.Add(this, [this, &row] { ChallengeFriend(row); });
    // Once a row is picked, later ones are passed over.
    if (Autoplay::Instance()->isAutoplayActive && !autoPlayChallengeEntry && AutoplayDraws(10))
        autoPlayChallengeEntry = row;
}

void MenuOnlineChallenges::ShowManageFriends(bool hasFriends) {
    textNoFriendsYet->GetNode().SetActive(!hasFriends);
    textNoFriendsYet->SetText(MenuFriends::kNoFriendsText);
    textButtonManageFriends->SetText(hasFriends ? "MANAGE FRIENDS" : "ADD FRIENDS");
    buttonManageFriends->GetNode().SetActive(true);
}

void MenuOnlineChallenges::OnChatOnlineStatusChanged(const GameEngineChatFriend&) {
    // Rows are built anew each time the friends button opens the view, so hidden ones need no
    // refresh.
    if (!panelFriends->IsActive()) return;
    for (FriendEntry* row : panelFriends->GetAllInChildren<FriendEntry>()) row->UpdateOnlineStatus();
}

void MenuOnlineChallenges::ChallengeFriend(FriendEntry& row) {
    GameEngineAudio::Instance()->Click();
    NetworkManager::Instance()->SendChallengeRequestInvitationPush(row.playerID);
    row.invited = true;
    row.UpdateOnlineStatus();
    // The invitation is already sent by now; the hint informs the player and does not hold it
    // back.
    if (!GameEnginePushNotification::Instance()->ArePushNotificationEnabled()) ShowNotificationsHint();
}

void MenuOnlineChallenges::ShowNotificationsHint() {
    Dialog& dialog = templateDialog.Instantiate();
    dialog.labelHeader->SetText("ENABLE NOTIFICATIONS");
    dialog.labelTitle->SetText("PLEASE ENABLE NOTIFICATIONS IN THE SETTINGS APP FOR " +
                               ToUpper(GameEngine::buildConfiguration().appName) +
                               " FOR INVITATIONS TO FUNCTION CORRECTLY");
    dialog.labelText->SetText("");
    dialog.labelButtonRight->SetText("OK");
    dialog.initialSelectedObject = dialog.panelButtonRight;
    // OK is the only answer on offer, so closing the dialog counts as pressing it.
    dialog.onCloseIsRight = true;
    menuManager->PushMenu(&dialog);
    // The dialog presses its own button after one to two seconds. The timer belongs to the dialog,
    // so cancelling this menu's timers does not stop it.
    dialog.After("OnRightButtonClicked", GameRandom().Real(kShortestHintSeconds, kLongestHintSeconds),
                 [&dialog] { dialog.OnRightButtonClicked(); });
}

void MenuOnlineChallenges::AutoPlayChallengeFriend() {
    if (autoPlayChallengeEntry && IsOpen() && IsInteractable())
        GameEngineFocusable::InvokeButtonClick(*autoPlayChallengeEntry->buttonChallenge);
}

}  // namespace fw
