#pragma once

// What players write about themselves and read about each other.

#include <string>
#include <vector>

#include "online/local/server/player.h"

namespace fw::online::profiles {

/// Of anyone but `viewer`, only what is public. Rivals have profiles too.
CombinedInfo Read(Player& viewer, const std::string& playerId, InfoSections sections);
TextMap TitleData(const Transaction& transaction);
/// The collections of events, each with the time of its next reset.
Json EventCollections(const Transaction& transaction);
std::vector<NewsItem> TitleNews(const Transaction& transaction, int maxCount);

/// No keys means all.
UserData Select(UserData data, const std::vector<std::string>& keys);
UserData ReadOnlyData(const Player& player);
void UpdateData(Player& player, const TextMap& values, DataPermission permission);

/// Without markup and control characters, and short enough to show. A clean name stays as it is.
std::string CleanName(std::string_view name);
void SetDisplayName(Player& player, const std::string& name);
void SetAvatarUrl(Player& player, const std::string& url);
void SetPushToken(Player& player, const std::string& token, bool sendConfirmation);
/// Reaches only a friend who has registered a device.
void SendPush(Player& sender, const std::string& playerId, const std::string& message);

/// Friendship goes one way: it is the list of those a player follows.
std::vector<FriendInfo> Friends(Player& player);
void AddFriend(Player& player, FriendKey key, const std::string& text);
void RemoveFriend(Player& player, const std::string& playerId);

}  // namespace fw::online::profiles
