/*
 * Fills the account's records from JSON by reading named keys, and adds small helpers for login
 * errors and guest names. The Read methods signal unusable data by throwing, so a caller has to be
 * ready to catch.
 */
#include "game/account/account_records.h"

#include "engine/core/json_decode.h"
#include "game/account/player_account.h"
#include "online/backend_json.h"

namespace fw {
namespace {

// A missing key leaves the field as it was, whereas a value that is present but no leaderboard
// throws.
void ReadLeaderboard(const JsonRecord& record, std::string_view key, online::Leaderboard& field) {
    const Json* value = record.Find(key);
    if (!value) return;
    const std::optional<online::Leaderboard> decoded = online::DecodeLeaderboard(*value);
    if (!decoded) ThrowUnexpectedJson(*value, "a leaderboard");
    field = *decoded;
}

}  // namespace

// Formatting goes through the PlayerAccount instance, which must therefore exist by now.
GameEnginePlayerAccountLoginResult::GameEnginePlayerAccountLoginResult(const BackendError& backendError)
    : error(PlayerAccount::Instance()->FormatError(backendError)) {}

bool GameEnginePlayerAccountLoginResult::IsInvalidVersion() const {
    // An error made locally has no backend error inside and so is never a version problem.
    return error && error->playFabError && error->playFabError->Error == online::errors::kInvalidGameVersion;
}

void GameEnginePlayerAccountReward::Read(const JsonRecord& record) {
    record.Read("Title", Title);
    record.Read("Description", Description);
    record.Read("Button", Button);
    record.Read("Id", Id);
    record.Read("Currency", Currency);
    record.Read("Items", Items);
    // One negative amount rejects the whole reward, while 0 is accepted. GetPopupableReward
    // catches this and moves on to the next instance.
    for (const auto& [code, amount] : Currency)
        if (amount < 0) throw JsonDecodeError("a negative amount of " + code);
}

void GameEnginePlayerAccountGetCombinedLeadeboardResult::Read(const JsonRecord& record) {
    ReadLeaderboard(record, "Leaderboard", Leaderboard);
    ReadLeaderboard(record, "Player", Player);
    record.Read("Location", Location);
}

void GameEnginePlayerAccountGetHistoryGame::Read(const JsonRecord& record) {
    record.Read("Name", Name);
    record.Read("ID", ID);
    record.Read("Country", Country);
    record.Read("Avatar", Avatar);
    record.Read("Result", Result);
    record.Read("Score", Score);
    record.Read("ScoreOp", ScoreOp);
}

void GameEnginePlayerAccountGetHistoryResult::Read(const JsonRecord& record) {
    record.Read("Games", Games);
}

std::string GuestName(const std::string& playerID) {
    return "Guest_" + playerID;
}

}  // namespace fw
