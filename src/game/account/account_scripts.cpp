/*
 * Runs server-side scripts for the player account and carries their answers into local state. A
 * call goes through RunScript, which logs the script's own output, lets a reader check the answer
 * and delivers it only if that worked. ExecuteCloudScript supplies a reader that first applies any
 * inventory, statistics and notifications in the answer and then hands the raw answer to the
 * caller. Errors thrown by a script and answers that cannot be read reach the caller as the same
 * kind of record.
 */
#include "engine/core/log.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_device.h"
#include "online/backend_json.h"

namespace fw {
namespace {

using ScriptErrorRecord = GameEnginePlayerAccountErrorExecuteCloudScript;

// The stack and the script's log lines go only to the log. The returned record carries the error's
// name and message, so a TypeError thrown in PlayerLogin is labelled "PlayerLogin(), TypeError".
ScriptErrorRecord ReportScriptError(const std::string& methodName, const online::ScriptError& thrown,
                                    const std::vector<std::string>& logs) {
    ScriptErrorRecord record;
    record.errorMessage = fmt::format("Script Execution Error, {} , {}", thrown.name, thrown.message);
    record.playFabError = GameEnginePlayerAccountPlayFab::GeneratePlayfabError(methodName + "(), " + thrown.name,
                                                                               online::errors::kScriptFailed);
    std::string logText;
    for (const std::string& line : logs) logText += line + "\n";
    LogError("GameEnginePlayerAccount: '{}' Error '{}'.\nStack: {}\nLogs: {}", methodName, record.errorMessage,
             thrown.stack, logText);
    return record;
}

/// A value that `decode` cannot read is logged and left out.
template <class Decode>
auto DecodeResultKey(const Json& answer, std::string_view key, Decode decode) -> decltype(decode(answer)) {
    // A missing key is normal and gives an empty result without a warning.
    const Json* value = FindMember(answer, key);
    if (!value) return std::nullopt;
    auto decoded = decode(*value);
    if (!decoded) LogWarning("GameEnginePlayerAccount: a script's '{}' is unreadable", key);
    return decoded;
}

}  // namespace

void GameEnginePlayerAccount::ExecuteCloudScript(const std::string& methodName, Json arguments, OnResult<Json> result,
                                                 OnScriptError error) {
    auto read = [this, result](const Json& answer) -> OnDone {
        // Null passes as an answer without data. Throwing here, while RunScript is still reading,
        // turns a list or a number into an "UnreadableAnswer" error.
        if (!answer.is_object() && !answer.is_null()) ThrowUnexpectedJson(answer, "an object");
        return [this, result, answer] {
            // Local state is updated before the callback, so the caller already sees the new
            // inventory and statistics.
            ExecuteCloudScriptParseResultArguments(answer);
            CallIfSet(result, answer);
        };
    };
    RunScript(methodName, std::move(arguments), read, std::move(error));
}

void GameEnginePlayerAccount::RunScript(const std::string& methodName, Json arguments, AnswerReader read,
                                        OnScriptError error) {
    auto onAnswer = [methodName, read, error](const online::ScriptResult& answer) {
        for (const std::string& line : answer.logs) LogWarning("ExecuteCloudScript ({}): {}", methodName, line);
        if (answer.error) return CallIfSet(error, ReportScriptError(methodName, *answer.error, answer.logs));

        OnDone deliver;
        try {
            deliver = read(answer.value);
        } catch (const JsonDecodeError& fault) {
            return CallIfSet(error, ReportScriptError(methodName, {"UnreadableAnswer", fault.what()}, answer.logs));
        }
        // Called outside the try block, so that a JsonDecodeError thrown by the receiver is not
        // mistaken for an unreadable answer.
        deliver();
    };
    auto onFailure = [this, error](const BackendError& failure) {
        if (error) error(FormatError<ScriptErrorRecord>(failure));
    };
    Adapter().ExecuteCloudScript(methodName, std::move(arguments), onAnswer, onFailure);
}

Json GameEnginePlayerAccount::ExecuteCloudScriptBuildArguments(Json arguments) const {
    // emplace does not replace an existing key, so a value the caller has already set under one of
    // these names is kept.
    arguments.emplace("Platform", kPlatformName);
    arguments.emplace("GameVersion", GameEngine::buildConfiguration().gameVersion);
    arguments.emplace("IsGuest", IsGuest());
    arguments.emplace("IsFacebook", userProfile->IsFacebookAccount());
    return arguments;
}

void GameEnginePlayerAccount::ExecuteCloudScriptParseResultArguments(const Json& answer) {
    if (const auto owned = DecodeResultKey(answer, "UserInventory", online::DecodeInventory))
        UpdateLocalEconomy(&owned->Inventory, &owned->VirtualCurrency, &owned->VirtualCurrencyRechargeTimes);
    if (const auto statistics = DecodeResultKey(answer, "UserStatistics", online::DecodeStatistics)) {
        userProfile->MergeStatistics(*statistics);
        OnAccountInfoUpdated();
    }
    const Json* notifications = FindMember(answer, "Notifications");
    // An explicit null is treated like a missing key.
    if (notifications && !notifications->is_null()) UpdateNotifications(TextForm(*notifications));
}

}  // namespace fw
