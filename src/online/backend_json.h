#pragma once

// The records that travel inside the answers of scripts. A decoder answers nothing for a value of the wrong shape.

#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "online/player_records.h"

namespace fw::online {

/// Both keep the order of the object's members.
std::optional<CurrencyAmounts> DecodeAmounts(const Json& value);
std::optional<TextMap> DecodeTextMap(const Json& value);

/// The value of "UserInventory".
Json EncodeInventory(const UserInventory& inventory);
std::optional<UserInventory> DecodeInventory(const Json& value);

/// The value of "UserStatistics".
Json EncodeStatistics(const std::vector<StatisticValue>& statistics);
std::optional<std::vector<StatisticValue>> DecodeStatistics(const Json& value);

/// The values of "Leaderboard" and "Player" in the answer of "GetCombinedLeaderboard".
Json EncodeLeaderboard(const Leaderboard& leaderboard);
std::optional<Leaderboard> DecodeLeaderboard(const Json& value);

}  // namespace fw::online
