#pragma once

#include <string>

#include "online/local/server/player.h"

namespace fw::online::messages {

/// The player's notifications, as an array. A completed one stays only in the message center, without its reward.
Json Pending(const Player& player);
/// Pays the message's reward the first time.
void Complete(Player& player, const std::string& messageId);

}  // namespace fw::online::messages
