/*
 * Runs races, free rides, race results, wheel spins and video rewards, mostly as cloud scripts
 * whose answers arrive in callbacks. A race is checked for funds, paid for through PayFee and
 * reported by two scripts in order, each step continuing from the answer to the one before. The
 * spin offers live in spinConfigurations: a login, a purchase and the notification check renew
 * them, and SpinGetSpinnable reads them. The overridden handlers add the game's part to the
 * framework's, and the order of the two matters.
 */
#include "game/account/player_account.h"

#include "engine/core/log.h"
#include "engine/core/lookup.h"
#include "game/account/multiplayer_result.h"
#include "game/foundation/game_extensions.h"
#include "game/items/game_profile.h"
#include "game/items/items.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

constexpr int kAccountKindDimension = 1;
constexpr int kLeagueDimension = 2;
constexpr int kResultWon = 2;

/// The key's presence is the refusal, whatever its value.
bool LacksFunds(const Json& answer) {
    return answer.contains("InsufficientFunds");
}

void ReportCoins(int amount, const std::string& itemType, const std::string& itemName) {
    GameEngineAnalytics::Instance()->VirtualCurrencyChanged(amount, currency::kCoins, nullptr, itemType, itemName);
}

// Fee and prize are parameters, not read from the level, so that StartBonusLevel can send 0 for
// both and still name the level's own experience amounts.
Json StartArguments(const LevelDefinition& level, int fee, int prize) {
    return {{"Event", level.levelName},     {"Fee", fee},           {"Prize", prize},
            {"Currency", currency::kCoins}, {"XPWin", level.xpWin}, {"XPLose", level.xpLose}};
}

// Works out the whole report on the client, from the experience held before the race; `xpBefore`
// must therefore be read before the server has credited the gain.
Json FinishArguments(const LevelDefinition& level, const MultiplayerResult& outcome, int xpBefore) {
    // A win flagged xpLoss is reported like a loss: result 0 and a pot of 0.
    const bool isPaidWin = outcome.win && !outcome.xpLoss;
    // With xpWin 50 and xpLose 10, a win gives 50, a loss gives 10, and either one flagged xpLoss
    // gives 0.
    const int xpGain = isPaidWin ? level.xpWin : outcome.xpLoss ? 0 : level.xpLose;
    const RankDefinition& ranks = *GameProfile::Instance()->rankDefinition;
    const RankInfo before = ranks.GetRankInfo(xpBefore);
    // The new rank is computed, not fetched: 980 experience and a gain of 50 are looked up as
    // 1030, and RankedUp follows when that rank differs from the rank at 980.
    const RankInfo after = ranks.GetRankInfo(xpBefore + xpGain);
    return {
        {"XP", xpGain},
        {"Result", isPaidWin ? kResultWon : 0},
        {"Event", level.levelName},
        {"Time", outcome.time},
        {"TimeOpponent", outcome.opponentTime},
        {"Fee", level.fee},
        {"Pot", isPaidWin ? level.prize : 0},
        {"Currency", currency::kCoins},
        {"Rank", after.rank},
        {"LastRank", before.rank},
        {"LastXP", xpBefore},
        {"RankedUp", after.rank != before.rank},
        {"LastLeague", before.league->name},
        {"League", after.league->name},
        {"XPLoss", outcome.xpLoss},
        {"OpponentName", outcome.oppponenName},
        {"OpponentCountry", outcome.opponentCountry},
        // The opponent has no account, so this is all that the history and his profile can know of him.
        {"OpponentRank", outcome.opponentRank},
    };
}

}  // namespace

// Narrows the script's error callback to one without arguments, dropping the details.
// ExecuteCloudScript gets an error callback even when `onError` is empty.
void PlayerAccount::RunRaceScript(const std::string& methodName, Json arguments, OnResult<Json> onResult,
                                  OnDone onError) {
    ExecuteCloudScript(methodName, std::move(arguments), std::move(onResult),
                       [onError](const auto&) { CallIfSet(onError); });
}

// A lack of coins comes back as an ordinary answer and not as an error, so it has its own
// callback; `onError` stands for a script that failed.
void PlayerAccount::PrepareStartMultiplayer(const LevelDefinition& level, bool checkFundsOnly, OnDone onReadyToStart,
                                            OnDone onInsufficientCoins, OnDone onError) {
    auto onAnswer = [onReadyToStart, onInsufficientCoins](const Json& answer) {
        if (LacksFunds(answer)) return CallIfSet(onInsufficientCoins);
        // Changed only when the answer names it; otherwise the value from an earlier answer stays.
        if (const auto disabled = GameEngineDictionaryExtensions::TryGetValue<bool>(answer, "DisableDisconnectRefunds"))
            GameProfile::Instance()->refundDisconnectDisabled = *disabled;
        CallIfSet(onReadyToStart);
    };
    Json arguments = {{"Fee", level.fee}, {"Currency", currency::kCoins}, {"CheckFundsOnly", checkFundsOnly}};
    RunRaceScript("PrepareStartEvent", std::move(arguments), onAnswer, std::move(onError));
}

// Shared by StartMultiplayer and StartFreeRide. `onPaid` is called without a check and so must be
// set; both callers pass a lambda that wraps their own optional callback.
void PlayerAccount::PayFee(Json arguments, OnDone onPaid, OnDone onInsufficientCoins, OnDone onError) {
    auto onAnswer = [onPaid, onInsufficientCoins](const Json& answer) {
        if (!LacksFunds(answer)) return onPaid();
        LogInfo("InsufficientCoins");
        CallIfSet(onInsufficientCoins);
    };
    RunRaceScript("StartEvent", std::move(arguments), onAnswer, std::move(onError));
}

void PlayerAccount::StartMultiplayer(const LevelDefinition& level, OnDone onReadyToStart, OnDone onInsufficientCoins,
                                     OnDone onError) {
    // The fee is copied because the answer may come when `level` is no longer there. Reporting
    // from here keeps a refused or failed payment out of the spent coins.
    auto onPaid = [fee = level.fee, onReadyToStart] {
        ReportCoins(-fee, "Event", "");
        CallIfSet(onReadyToStart);
    };
    PayFee(StartArguments(level, level.fee, level.prize), onPaid, std::move(onInsufficientCoins), std::move(onError));
}

void PlayerAccount::StartFreeRide(const LevelDefinition& level, OnDone onReadyToStart, OnDone onInsufficientCoins,
                                  OnDone onError) {
    const GameModeDefinition* mode = GameProfile::Instance()->selectedGameModeDefinition();
    // Without a selected mode the full fee applies.
    const int fee = mode && mode->gameMode == GameMode::Training ? level.feeTraining : level.fee;
    auto onPaid = [fee, levelName = level.levelName, onReadyToStart] {
        // A free training ride spends nothing, so no change of 0 coins is reported.
        if (fee > 0) ReportCoins(-fee, "Training", levelName);
        CallIfSet(onReadyToStart);
    };
    PayFee({{"Level", level.levelName}, {"Fee", fee}, {"Currency", currency::kCoins}}, onPaid,
           std::move(onInsufficientCoins), std::move(onError));
}

// With a fee of 0 there is no refusal to handle, so the answer is not examined, and both PayFee
// and the coin report are bypassed.
void PlayerAccount::StartBonusLevel(const LevelDefinition& level, OnDone onReadyToStart, OnDone onError) {
    auto onAnswer = [onReadyToStart](const Json&) { CallIfSet(onReadyToStart); };
    RunRaceScript("StartEvent", StartArguments(level, 0, 0), onAnswer, std::move(onError));
}

// FinishedEventEvaluate is sent only once FinishedEvent has answered, and `onResult` waits for
// both. A failure of either script leads to `onError`.
void PlayerAccount::FinishedMultiplayerLevel(const LevelDefinition& level, const MultiplayerResult& outcome,
                                             OnDone onResult, OnDone onError) {
    // Built once, so that both scripts get the same LastXP and ranks even if the profile's
    // experience changes between them.
    const Json arguments = FinishArguments(level, outcome, userProfile->xp());
    auto onEvaluated = [this, pot = arguments["Pot"].get<int>(), levelName = level.levelName, onResult](const Json&) {
        // The pot is 0 after a loss or an xpLoss, and then no winnings are reported.
        if (pot > 0) ReportCoins(pot, "Event", levelName);
        UpdateStores();
        CallIfSet(onResult);
    };
    auto onFinished = [this, arguments, onEvaluated, onError](const Json&) {
        RunRaceScript("FinishedEventEvaluate", arguments, onEvaluated, onError);
    };
    RunRaceScript("FinishedEvent", arguments, onFinished, onError);
}

void PlayerAccount::SpinUpdateConfigurations(OnDone result, OnScriptError error) {
    // Cleared before the checks, so that a logged-out or invalid session is left with no spin
    // instead of an old one.
    spinConfigurations = {};
    if (!IsUserLoggedIn() || ErrorOnInvalidState(error)) return;
    RequestSpins("UpdateSpins", std::move(result), std::move(error));
}

// Unlike SpinUpdateConfigurations, this keeps the present offers until the answer replaces them.
void PlayerAccount::SpinWatchedVideo(OnDone result, OnScriptError error) {
    RequestSpins("UpdateSpinsVideoWatched", std::move(result), std::move(error));
}

void PlayerAccount::RequestSpins(const std::string& methodName, OnDone result, OnScriptError error) {
    auto onAnswer = [this, result](const Json& answer) {
        // An answer without "Spins" leaves the offers as they are, and `result` still runs.
        if (const Json* spins = FindMember(answer, "Spins")) SpinGotConfiguration(TextForm(*spins));
        CallIfSet(result);
    };
    ExecuteCloudScript(methodName, {}, onAnswer, std::move(error));
}

void PlayerAccount::SpinGotConfiguration(const std::string& jsonText) {
    // Starting from fresh defaults means that empty or unreadable text leaves nothing to spin. The
    // new objects also leave untouched an offer that the wheel still holds.
    spinConfigurations = {};
    if (jsonText.empty()) return;
    try {
        spinConfigurations = DecodeJsonAs<PlayerAccountSpinConfigurations>(RequireJson(jsonText));
    } catch (const JsonDecodeError& fault) {
        LogWarning("PlayerAccount: the spins are unreadable: {}", fault.what());
    }
}

// The result rests on the server's offers alone; the balances are written in either case and do
// not affect it.
bool PlayerAccount::SpinCanSpin(int& freeSpins, int& premiumSpins) const {
    freeSpins = GetVirtualCurrencyBalance(currency::kFreeSpins);
    premiumSpins = GetVirtualCurrencyBalance(currency::kPremiumSpins);
    return SpinGetSpinnable() != nullptr;
}

// Both pointers are followed unchecked, which relies on PlayerAccountSpinConfigurations creating
// both objects.
SpinConfigurationPtr PlayerAccount::SpinGetSpinnable() const {
    if (spinConfigurations.Premium->CanSpin) return spinConfigurations.Premium;
    return spinConfigurations.Free->CanSpin ? spinConfigurations.Free : nullptr;
}

void PlayerAccount::CheckNotifications() {
    CheckForNotifications([this] {
        // An update clears the offers first, so asking while a spin is available would withdraw it
        // until the answer came.
        if (SpinGetSpinnable() || !IsFundable(currency::kFreeSpins, 1)) return;
        SpinUpdateConfigurations([this] {
            if (SpinGetSpinnable()) OnInventoryUpdated();
        });
    });
}

std::optional<VideoReward> PlayerAccount::GetVideoReward() const {
    const int rank = userProfile->rank();
    std::optional<VideoReward> best;
    // Rows may come in any order: with MinRank 1, 5 and 10, rank 7 gets the row of 5. Of two rows
    // with the same MinRank the first stays, and a rank below them all gets nothing.
    for (const VideoReward& row : titleData->VideoRewards)
        if (row.MinRank <= rank && (!best || row.MinRank > best->MinRank)) best = row;
    return best;
}

GameEngineItemDefinition* PlayerAccount::GetReward(std::string_view itemID) const {
    return FindBy(GameProfile::Instance()->rewardDefinitions, &GameEngineItemDefinition::itemID, itemID);
}

// The version mark is written only while it is absent, so a player marked "2" keeps that value
// here after choosing a bike.
void PlayerAccount::OnAccountInfoUpdated() {
    GameEnginePlayerAccount::OnAccountInfoUpdated();
    if (!IsUserLoggedIn()) return;

    const League& league = GameProfile::Instance()->rankDefinition->GetLeague(userProfile->rank());
    GameEngineAnalytics::Instance()->SetCustomDimension(kAccountKindDimension, IsGuest() ? "Guest" : "Registered");
    GameEngineAnalytics::Instance()->SetCustomDimension(kLeagueDimension, league.name);

    // A player who has chosen a bike but has no such mark began with the game's first version.
    if (!GetPlayerData(player_data::kVersionGameStarted))
        UpdatePlayerData(player_data::kVersionGameStarted, GetPlayerData(player_data::kSelectedBike) ? "1" : "2");
}

void PlayerAccount::OnItemPurchased(GameEngineItemDefinition& item) {
    GameEnginePlayerAccount::OnItemPurchased(item);
    // An error callback, even an idle one, lets a failure mark the session invalid.
    if (!item.omitSpinUpdate) SpinUpdateConfigurations({}, [](const auto&) {});
}

// The framework goes first, because SpinUpdateConfigurations does no more than clear the offers
// while the player is not logged in.
void PlayerAccount::OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result) {
    GameEnginePlayerAccount::OnPlayerLogin(result);
    SpinUpdateConfigurations();
}

// Items comes first here, the reverse of the other handlers, so that the framework's handler runs
// when Items has already been told of the catalog.
void PlayerAccount::OnCatalogItemsReceived() {
    Items::Instance()->OnCatalogItemsReceived();
    GameEnginePlayerAccount::OnCatalogItemsReceived();
}

}  // namespace fw
