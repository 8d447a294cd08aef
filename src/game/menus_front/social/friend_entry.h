#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace fw {

struct GameEngineChatFriend;
struct GameEnginePlayerAccountFriendsListEntry;

/// One friend in a list. The list's menu wires the buttons.
class FriendEntry : public Component {
public:
    Required<ui::Label> labelName;
    Handle<ui::Image> imageProfile;
    Required<ui::Button> buttonRemove, buttonViewProfile, buttonChallenge;
    Handle<ui::Label> labelChallenge;
    Handle<ui::Image> imageOnlineStatus;
    Sound audioClipCameOnline;

    std::string playerID;
    std::string facebookID;                            // empty for a friend who has none
    bool invited = false;                              // was sent an invitation while offline
    bool wasPlaying = false;                           // was last seen in a race
    std::shared_ptr<GameEngineChatFriend> chatFriend;  // null without a chat connection

    /// Takes over the entry, registers the friend for presence, and updates the profile.
    void Show(const GameEnginePlayerAccountFriendsListEntry& entry);
    void UpdateProfile();
    void UpdateOnlineStatus();
    bool IsOnline() const;
    bool IsPlaying() const;
};

}  // namespace fw
