#pragma once

#include "game/account/game_engine_player_account.h"
#include "game/account/spin_configuration.h"

namespace fw {

class LevelDefinition;
struct MultiplayerResult;

/// The game's account: the framework's, and race fees, results, wheel spins and video rewards.
class PlayerAccount : public GameEnginePlayerAccount {
public:
    static inline StaticEvent<> onSpinWheelConfigurationReceived;

    PlayerAccountSpinConfigurations spinConfigurations;

    /// Asks whether the player can pay the fee; nothing is debited.
    void PrepareStartMultiplayer(const LevelDefinition& level, bool checkFundsOnly, OnDone onReadyToStart,
                                 OnDone onInsufficientCoins, OnDone onError = {});
    /// Pays a race battle's fee.
    void StartMultiplayer(const LevelDefinition& level, OnDone onReadyToStart, OnDone onInsufficientCoins,
                          OnDone onError = {});
    /// Pays the training fee in training mode, else the full one.
    void StartFreeRide(const LevelDefinition& level, OnDone onReadyToStart, OnDone onInsufficientCoins,
                       OnDone onError = {});
    /// Boss, gang, stars and trials, which cost nothing.
    void StartBonusLevel(const LevelDefinition& level, OnDone onReadyToStart, OnDone onError = {});
    /// Reports a race, which brings its prize and experience.
    void FinishedMultiplayerLevel(const LevelDefinition& level, const MultiplayerResult& outcome, OnDone onResult,
                                  OnDone onError = {});

    /// Nothing can spin until the answer is in. While logged out neither callback runs.
    void SpinUpdateConfigurations(OnDone result = {}, OnScriptError error = {});
    void SpinWatchedVideo(OnDone result = {}, OnScriptError error = {});
    void SpinGotConfiguration(const std::string& jsonText);
    /// Also writes the two balances.
    bool SpinCanSpin(int& freeSpins, int& premiumSpins) const;
    /// The premium spin before the free one; null when neither can spin.
    SpinConfigurationPtr SpinGetSpinnable() const;

    /// The row for the player's rank.
    std::optional<VideoReward> GetVideoReward() const;
    GameEngineItemDefinition* GetReward(std::string_view itemID) const;

    /// Fetches new messages, and a free spin that has come due.
    void CheckNotifications();

    void OnAccountInfoUpdated() override;
    void OnItemPurchased(GameEngineItemDefinition& item) override;
    void OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result) override;

private:
    void OnCatalogItemsReceived() override;

    void RunRaceScript(const std::string& methodName, Json arguments, OnResult<Json> onResult, OnDone onError);
    void PayFee(Json arguments, OnDone onPaid, OnDone onInsufficientCoins, OnDone onError);
    void RequestSpins(const std::string& methodName, OnDone result, OnScriptError error);
};

}  // namespace fw
