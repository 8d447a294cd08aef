/*
 * Shows a friend's name, picture and presence in a list row. Show stores the IDs and the chat
 * friend first, since UpdateProfile and UpdateOnlineStatus work from them. The friends menu calls
 * UpdateOnlineStatus again when a presence changes, and the row compares the new state with its
 * flags to decide on the sound.
 */
#include "game/menus_front/social/friend_entry.h"

#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"

namespace fw {
namespace {

constexpr Color kOfflineColor{1, 0, 0, 1};
constexpr Color kPlayingColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kOnlineColor{0, 1, 0, 1};

}  // namespace

void FriendEntry::Show(const GameEnginePlayerAccountFriendsListEntry& entry) {
    playerID = entry.playerID;
    facebookID = entry.facebookID.value_or("");
    labelName->SetText(entry.userDisplayName);
    chatFriend = NetworkManager::Instance()->AddChatFriend(playerID);
    UpdateProfile();
}

void FriendEntry::UpdateProfile() {
    if (!facebookID.empty()) {
        PlayerAccount::Instance()->GetUserFacebookAvatar(facebookID, Bind([this](SpritePtr picture) {
                                                             if (picture && imageProfile)
                                                                 imageProfile->sprite = std::move(picture);
                                                         }));
    }
    UpdateOnlineStatus();
}

void FriendEntry::UpdateOnlineStatus() {
    if (!imageOnlineStatus || !chatFriend) return;
    // Returns before the flags are touched: an invitation stays pending while the friend is
    // offline, and a friend last seen racing still counts as coming back when next seen online and
    // not racing.
    if (!IsOnline()) {
        imageOnlineStatus->color = kOfflineColor;
        if (labelChallenge) labelChallenge->SetText(invited ? "WAITING..." : "INVITE");
        return;
    }

    imageOnlineStatus->color = IsPlaying() ? kPlayingColor : kOnlineColor;
    if (labelChallenge) labelChallenge->SetText("CHALLENGE");
    const bool cameBack = std::exchange(wasPlaying, IsPlaying()) && !IsPlaying();
    // The exchange stands on the left of the || so that the invitation is cleared even when
    // cameBack is true. Both flags are used up here, so a repeated update does not replay the
    // sound.
    if (std::exchange(invited, false) || cameBack)
        GameEngineAudio::Instance()->PlayOneShot(audioClipCameOnline, true, 1);
}

bool FriendEntry::IsOnline() const {
    return chatFriend && chatFriend->onlineStatus > online::kChatStatusOffline;
}
bool FriendEntry::IsPlaying() const {
    return chatFriend && chatFriend->onlineStatus == online::kChatStatusPlaying;
}

}  // namespace fw
