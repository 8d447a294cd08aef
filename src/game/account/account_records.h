#pragma once

// The plain records that the account layer hands to its callers.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "online/backend_error.h"
#include "online/player_records.h"

namespace fw {

class JsonRecord;
struct GameEngineItemInstance;

using online::BackendError;

struct GameEnginePlayerAccountError {
    std::string errorMessage;
    std::optional<BackendError> playFabError;  // absent for an error made locally
};

struct GameEnginePlayerAccountErrorExecuteCloudScript : GameEnginePlayerAccountError {};

struct GameEnginePlayerAccountErrorPurchase : GameEnginePlayerAccountError {
    bool insufficientFunds = false;
};

struct GameEnginePlayerAccountLoginResult {
    bool newPlayerAccount = false;
    std::optional<GameEnginePlayerAccountError> error;

    GameEnginePlayerAccountLoginResult() = default;
    /// Formats the error, which also logs it.
    explicit GameEnginePlayerAccountLoginResult(const BackendError& backendError);

    bool IsInvalidVersion() const;
};

/// A reward that the server has granted and the player has yet to collect.
struct GameEnginePlayerAccountReward {
    std::string Title;
    std::string Description;
    std::string Button;
    std::string Id;
    online::CurrencyAmounts Currency;
    std::vector<std::string> Items;
    std::shared_ptr<GameEngineItemInstance> itemInstance;

    void Read(const JsonRecord& record);
};

struct GameEnginePlayerAccountLeaderboardEntry {
    std::string playerID;
    std::string userDisplayName;
    int value = 0;
    int position = 0;  // from 1
    std::string avatarURL;
    SpritePtr avatarSprite;  // filled in by the menus
    int rank = 0;            // 0 when unknown
    std::string countryCode;
};

using LeaderboardEntryPtr = std::shared_ptr<GameEnginePlayerAccountLeaderboardEntry>;

struct GameEnginePlayerAccountLeaderboardResults {
    std::vector<LeaderboardEntryPtr> entries;
    LeaderboardEntryPtr playerEntry;  // null while the player is not on the board
    std::optional<DateTime> nextReset;
    std::optional<DateTime> timeCached;
};

using LeaderboardResultsPtr = std::shared_ptr<GameEnginePlayerAccountLeaderboardResults>;

struct GameEnginePlayerAccountGetCombinedLeadeboardResult {
    online::Leaderboard Leaderboard;
    online::Leaderboard Player;  // the rows around the player
    std::string Location;

    void Read(const JsonRecord& record);
};

struct GameEnginePlayerAccountFriendsListEntry {
    std::string playerID;
    std::string userDisplayName;
    std::optional<std::string> facebookID;
};

struct GameEnginePlayerAccountFriendsListResults {
    std::vector<GameEnginePlayerAccountFriendsListEntry> entries;
};

/// One past race of an event. The first four members are the opponent's.
struct GameEnginePlayerAccountGetHistoryGame {
    std::string Name;
    std::string ID;
    std::string Country;
    std::string Avatar;
    int Result = 0;  // 0 lost, 1 draw, 2 won
    int Score = 0;
    int ScoreOp = 0;

    void Read(const JsonRecord& record);
};

struct GameEnginePlayerAccountGetHistoryResult {
    std::vector<GameEnginePlayerAccountGetHistoryGame> Games;

    void Read(const JsonRecord& record);
};

/// How a virtual currency is shown.
struct GameEnginePlayerAccountCurrencyConfiguration {
    std::string name;
    std::string shortName;  // its code
    SpritePtr sprite;
    SpritePtr spriteStack;  // optional
};

/// The name of a player who has none.
std::string GuestName(const std::string& playerID);

/// Calls a callback that its giver may have left empty.
template <class Callback, class... Args>
void CallIfSet(const Callback& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace fw
