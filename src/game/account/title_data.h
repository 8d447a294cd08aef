#pragma once

// The game's server-side configuration. Members are spelled as the server spells them; a section that the server
// leaves out has its defaults.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/account/app_specific_data.h"
#include "game/account/event_collection.h"
#include "game/foundation/game_engine_build_configuration.h"
#include "online/realtime.h"

namespace fw {

struct GameEnginePlayerAccountTitleDataNetwork {
    static constexpr int kDefaultEventsUpdateRate = 15;  // s

    int ReLoginTimeout = 0;  // s
    bool ShowPlayerCount = false;
    online::Region PhotonCloudRegionCode = online::Region::none;
    float PhotonBackgroundTimeout = 0;  // s
    int LeaderboardMaxAge = 15;         // s
    int EventsUpdateRate = kDefaultEventsUpdateRate;
    int PhotonMaxResendsBeforeDisconnect = 7;
    int PhotonQuickResends = 2;
    std::vector<GameEnginePlayerAccountAppSpecificData<online::Protocol>> PhotonProtocol;

    void Read(const JsonRecord& record);
};

struct GameEnginePlayerAccountTitleDataVersion {
    using Entry = GameEnginePlayerAccountAppSpecificData<std::string>;

    std::vector<Entry> MinimumRequiredGameVersion;
    std::vector<Entry> RecommendedGameVersion;

    void Read(const JsonRecord& record);
};

/// The promotion badge of a game-mode button.
struct PlayerAccountTitleDataGameMode {
    std::string promotionText;
    std::string promotionTime;  // the date of its end

    void Read(const JsonRecord& record);
};

struct PlayerAccountTitleDataLevel {
    int no = 0;
    int rank = 0;
    int bike = 0;
    int atw = 0;
    int fee = 0;
    int feeTraining = 0;
    int prize = 0;
    int xpwin = 0;
    int xplose = 0;
    float AIwiderTurn = 0;
    float AIturningFactor = 0;
    int AImistakes = 0;
    bool disabled = false;

    void Read(const JsonRecord& record);
};

struct PlayerAccountTitleDataOffers {
    int OfferButtonSwitchDelay = 0;  // s

    void Read(const JsonRecord& record);
};

struct PlayerAccountTitleDataTournamentConfiguration {
    std::vector<int> Ranks;
    std::string StatisticName;
    std::string ShortName;
    bool ShowInHeader = false;
    std::optional<DateTime> resetTime;  // not from the server

    void Read(const JsonRecord& record);
};

struct PlayerAccountTitleDataTournamentsConfiguration {
    using Tournament = std::optional<PlayerAccountTitleDataTournamentConfiguration>;

    Tournament WeeklyTournament;
    Tournament DailyTournament;
    Tournament LeagueRookie;
    Tournament LeagueTalented;
    Tournament LeagueSkilled;
    Tournament LeagueIntermediate;
    Tournament LeagueSeasoned;
    Tournament LeagueProficient;
    Tournament LeagueExperienced;
    Tournament LeagueAdvanced;
    Tournament LeagueSenior;
    Tournament LeagueExpert;

    /// By the league's name, such as "Rookie"; null for a league without a tournament.
    PlayerAccountTitleDataTournamentConfiguration* ForLeague(std::string_view leagueName);
    void Read(const JsonRecord& record);
};

struct PlayerAccountTitleDataMatchRankingRule {
    int RankMin = 0;
    int RankMax = 0;
    std::vector<std::string> Events;
    int RangeMin = 0;
    int RangeMax = 0;
    int TimeoutInSeconds = 0;

    void Read(const JsonRecord& record);
};

struct PlayerAccountTitleDataMatchRanking {
    float EquipmentLevelFactor = 0;
    std::vector<PlayerAccountTitleDataMatchRankingRule> Rules;

    void Read(const JsonRecord& record);
};

struct PlayerAccountTitleDataGameConfigurationDisconnectRefunds {
    float MinSecondsPlayed = 0;
    int MaxConsecutiveRefunds = 0;
    int MaxTotalRefunds = 0;

    void Read(const JsonRecord& record);
};

struct PlayerAccountTitleDataGameConfiguration : FacebookSDKOverrides {
    PlayerAccountTitleDataGameConfigurationDisconnectRefunds DisconnectRefunds;
    int DoubleCoinsMaxPot = 0;
    int MaxRankHelpWhenLostLastGames = 0;
    int MaxRankShouldWinWithBadBike = 0;
    int MaxRankShouldWinAfterBikePurchased = 0;
    int ShowShopOfferNodeMinRank = 0;
    int ShowShopCameraDialogMinRank = 0;
    int ShowShopCameraDialogEveryXDays = 0;
    int ShowLevelsOlderThanRank = 0;

    void Read(const JsonRecord& record);
};

/// What a rewarded video grants from a certain rank on.
struct VideoReward {
    int MinRank = 0;
    std::string Reward;  // the id of one of the profile's reward items
    std::string Text;    // when set, the game-mode menu shows no amount

    void Read(const JsonRecord& record);
};

/// The framework's sections.
struct GameEnginePlayerAccountTitleData {
    GameEnginePlayerAccountTitleDataNetwork Network;
    GameEnginePlayerAccountTitleDataVersion Version;
    std::vector<std::string> Stores;
    std::vector<EventCollectionPtr> EventCollections;

    /// Throws JsonDecodeError, also when "Network" is missing.
    void Read(const JsonRecord& record);
    /// Hands the settings to the account and the network manager.
    void OnTitleDataReceived() const;
};

/// The framework's sections and the game's.
struct PlayerAccountTitleData : GameEnginePlayerAccountTitleData {
    OrderedMap<PlayerAccountTitleDataGameMode> GameMode;
    OrderedMap<PlayerAccountTitleDataLevel> Levels;
    PlayerAccountTitleDataOffers Offers;
    PlayerAccountTitleDataTournamentsConfiguration Tournaments;
    std::optional<std::vector<int>> XP;
    std::vector<std::string> Tips;
    PlayerAccountTitleDataMatchRanking MatchRanking;
    PlayerAccountTitleDataGameConfiguration GameConfiguration;
    std::vector<VideoReward> VideoRewards;

    void Read(const JsonRecord& record);
    /// Also rebuilds the rank table and overwrites the levels' tuning.
    void OnTitleDataReceived() const;
};

}  // namespace fw

namespace fw::online {
void DecodeJson(const Json& value, Region& into);
void DecodeJson(const Json& value, Protocol& into);
}  // namespace fw::online
