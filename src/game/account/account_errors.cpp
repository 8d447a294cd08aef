/*
 * Turns backend failures and local refusals into the account's error records, and decides whether
 * a request may go out at all. Both ways of filling a record end in HandleError, which strips the
 * title ID from the message and logs it. The ErrorOnInvalidState overloads share one test, a login
 * and a valid session, and differ in the kind of callback they report to; true means that the
 * caller must stop.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"

namespace fw {
namespace {

constexpr const char* kNotLoggedIn = "Player not logged in";

}  // namespace

void GameEnginePlayerAccount::FormatError(GameEnginePlayerAccountError& record, const BackendError& backendError) {
    record.playFabError = backendError;
    record.errorMessage = backendError.Report();
    // Adds a line for each field, without the field's name: the complaints "too short" and "taken"
    // become "too short, taken".
    for (const auto& [field, complaints] : backendError.ErrorDetails)
        record.errorMessage += "\n" + Join(complaints, ", ");
    HandleError(record);
    if (backendError.Error == online::errors::kInvalidTicket) invalidSession = true;
}

void GameEnginePlayerAccount::FormatError(GameEnginePlayerAccountError& record, const std::string& text) {
    record.playFabError.reset();
    record.errorMessage = text;
    HandleError(record);
}

void GameEnginePlayerAccount::HandleError(GameEnginePlayerAccountError& error) {
    const std::string& titleID = GameEngine::buildConfiguration().titleID;
    // An empty ID leaves nothing to search for, so the message stays as it is.
    if (!titleID.empty())
        error.errorMessage = ReplaceAll(ReplaceAll(error.errorMessage, ToLower(titleID), ""), ToUpper(titleID), "");
    LogInfo("GameEnginePlayerAccount: Error '{}'", error.errorMessage);
}

GameEnginePlayerAccount::OnBackendError GameEnginePlayerAccount::Formatting(OnError error) {
    // An empty callback stays empty, so for a failure nobody listens to no record is formatted or
    // logged here.
    if (!error) return {};
    return [this, error](const BackendError& failure) { error(FormatError(failure)); };
}

void GameEnginePlayerAccount::FailLocally(const OnError& error, const std::string& text) {
    if (error) error(FormatError(text));
}

// Words the local refusal as a backend error, so callers handle both in the same way.
std::optional<BackendError> GameEnginePlayerAccount::Refusal() const {
    if (!ErrorOnInvalidState()) return std::nullopt;
    return GameEnginePlayerAccountPlayFab::GeneratePlayfabError(IsUserLoggedIn() ? "Invalid session" : kNotLoggedIn,
                                                                online::errors::kNotAuthenticated);
}

bool GameEnginePlayerAccount::ErrorOnInvalidState() const {
    return !IsUserLoggedIn() || IsSessionInValid();
}

bool GameEnginePlayerAccount::ErrorOnInvalidState(const OnScriptError& error) {
    if (!ErrorOnInvalidState()) return false;
    GameEnginePlayerAccountErrorExecuteCloudScript record;
    record.errorMessage = IsUserLoggedIn() ? "Invalid Session" : kNotLoggedIn;
    CallIfSet(error, record);
    return true;
}

bool GameEnginePlayerAccount::ErrorOnInvalidState(const OnError& error) {
    // Wrapped this way, a refusal passes through FormatError just as a real backend failure does.
    return ErrorOnInvalidState(Formatting(error));
}

bool GameEnginePlayerAccount::ErrorOnInvalidState(const OnBackendError& error) {
    const std::optional<BackendError> refusal = Refusal();
    if (refusal) CallIfSet(error, *refusal);
    return refusal.has_value();
}

}  // namespace fw
