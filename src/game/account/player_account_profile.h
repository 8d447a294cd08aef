#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "online/player_records.h"

namespace fw {

/// The keys of the user data that the game writes or reads.
namespace player_data {
inline constexpr const char* kLocation = "Location";
inline constexpr const char* kFacebookID = "FacebookID";
inline constexpr const char* kVersionGameStarted = "VersionGameStarted";
inline constexpr const char* kSelectedBike = "SelectedBikeID1";
inline constexpr const char* kSelectedCharacter = "SelectedCharacterID1";
inline constexpr const char* kLevelCounters = "LevelCounters";
inline constexpr const char* kBikePurchasedWinCounter = "BikePurchasedWinCounter";
inline constexpr const char* kTutorMenuDialogsShown = "TutorMenuDialogsShown";
}  // namespace player_data

class GameEngineItemDefinition;

/// A reward granted to a player, as a profile lists it.
struct PlayerAccountRewards {
    std::string item;
    std::string rewardText;
    std::string rewardHeader;
    std::string currency;  // a currency code
    int value = 0;
    GameEngineItemDefinition* itemDefinition = nullptr;  // in the catalog
};

/// What is known of one player.
class GameEnginePlayerAccountProfile {
public:
    explicit GameEnginePlayerAccountProfile(bool isLocalUser);

    const bool isLocalUser;
    std::string userDisplayName;
    std::string userPlayerAccountID;
    SpritePtr userProfilePicture;
    std::string userCountryCode;  // in upper case
    online::AccountInfo userAccountInfo;
    online::CurrencyAmounts userVirtualCurrency;
    online::RechargeTimes userVirtualCurrencyRechargeTimes;
    std::map<std::string, int, std::less<>> userStatistics;
    std::map<std::string, std::string, std::less<>> userData;
    std::vector<online::ItemInstance> userInventory;
    std::vector<PlayerAccountRewards> grantedRewardItems;

    /// Forgets all but the player id and the country.
    void Reset();
    /// Statistics that are not named keep their values.
    void MergeStatistics(const std::vector<online::StatisticValue>& statistics);

    std::optional<std::string> FacebookID() const;
    /// These two are known of the local player only.
    std::optional<std::string> GooglePlayID() const;
    std::optional<std::string> GameCenterID() const;

    bool IsFacebookAccount() const;
    bool IsGooglePlayAccount() const { return GooglePlayID().has_value(); }
    bool IsGameCenterAccount() const { return GameCenterID().has_value(); }
    /// Registered with a user name, a password and an e-mail address.
    bool IsTarvelleAccount() const;
    bool IsRegisteredAccount() const;
};

/// A profile in the game's terms.
class PlayerAccountProfile : public GameEnginePlayerAccountProfile {
public:
    static constexpr const char* kXpStatistic = "XP";

    using GameEnginePlayerAccountProfile::GameEnginePlayerAccountProfile;

    int xp() const { return Statistic(kXpStatistic); }
    int rank() const;
    int coins() const;
    int cash() const;
    int winsTotal() const { return Statistic("Wins"); }
    int losesTotal() const { return Statistic("Loses"); }
    int wonEvents() const { return Statistic("WonEvents"); }
    int wonCoinsTotal() const { return Statistic("WonCoinsTotal"); }
    int wonTournaments() const;

private:
    int Statistic(std::string_view name) const;
};

}  // namespace fw
