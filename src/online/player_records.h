#pragma once

// What the backend says about players.

#include <optional>
#include <string>
#include <vector>

#include "online/economy_records.h"

namespace fw::online {

/// Who a player is. A text is empty where the account has none.
struct AccountInfo {
    std::string playerId;
    std::string userName;
    std::string displayName;
    std::string avatarUrl;
    std::string email;  // only ever the player's own
    std::string socialId;
    std::string socialFullName;
    std::string gameServicesId;
    std::string gameCenterId;
};

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
    AccountInfo accountInfo;
};

struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
};

enum class DataPermission { Private, Public };

struct UserDataRecord {
    std::string value;
    DateTime lastUpdated;
    DataPermission permission = DataPermission::Private;
};

using UserData = OrderedMap<UserDataRecord>;

/// The sections of a CombinedInfo that are wanted.
struct InfoSections {
    bool accountInfo = false;
    bool balances = false;
    bool userData = false;
    bool inventory = false;
    bool statistics = false;
    bool titleData = false;

    static constexpr InfoSections All() { return {true, true, true, true, true, true}; }
};

/// A section that was not asked for is empty. Of another player only what is public is filled in.
struct CombinedInfo {
    AccountInfo accountInfo;
    CurrencyAmounts balances;
    RechargeTimes rechargeTimes;
    UserData userData;
    std::vector<ItemInstance> inventory;
    std::vector<StatisticValue> statistics;
    TextMap titleData;  // every value is JSON text
};

struct FriendInfo {
    std::string playerId;
    std::string displayName;
    std::optional<std::string> socialId;
};

/// What the text given to Backend::AddFriend is.
enum class FriendKey { PlayerId, Email };

struct LeaderboardProfile {
    std::string avatarUrl;
    std::vector<std::string> countryCodes;  // one per known location; empty text for a location without a code
    std::vector<StatisticValue> statistics;
};

struct LeaderboardRow {
    std::string displayName;
    std::string playerId;
    int position = 0;  // from 0
    int value = 0;
    std::optional<LeaderboardProfile> profile;
};

struct Leaderboard {
    std::vector<LeaderboardRow> rows;
    std::optional<DateTime> nextReset;
    int version = 0;
};

struct NewsItem {
    std::string newsId;
    DateTime timestamp;
    std::string body;  // one notification as JSON text
};

}  // namespace fw::online
