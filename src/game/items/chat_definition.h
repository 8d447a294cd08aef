#pragma once

#include <string>
#include <vector>

#include "game/items/item_definition.h"

namespace fw {

class ChatDefinition;

/// A quick-chat phrase.
struct Chat {
    std::string text;
    Sound audioClip;
    int animationIndex = 0;  // the rider's taunt; 0 is none
    std::string id;
    DateTime lastUsed;  // the earliest date until it is first sent
    ChatDefinition* itemPackDefinition = nullptr;

    void Load();
    /// Notes that the player has sent it just now.
    void Save();
};

/// A pack of phrases.
class ChatDefinition : public ItemDefinition {
public:
    std::vector<Chat> chats;  // others point into it, so it is complete before the profile is created
};

}  // namespace fw
