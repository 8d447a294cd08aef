#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "online/economy_records.h"
#include "online/local/server/rhythm.h"

namespace fw::online {

constexpr const char* kCoins = "CN";
constexpr const char* kCash = "CA";
constexpr const char* kFreeSpins = "SF";
constexpr const char* kPremiumSpins = "SP";

struct CurrencyRule {
    std::string code;
    int start = 0;
    int refillSeconds = 0;  // one more each time; 0 is never
    int refillTo = 0;
};

/// A catalog entry and the rules by which it is handed out.
struct Goods {
    CatalogItem entry;
    std::string store;  // where it is listed; may be empty
    int minRank = 0;
    bool isOwnedOnce = false;  // it leaves an instance; other goods leave only their bundle
    bool isForSale = false;    // a store also lists what is earned in other ways, at a price of 0
    bool isGrantable = false;  // the game may ask for it without paying
    bool isDebugOnly = false;
};

/// A present that waits for a while to be picked up. Its contents are the container of the goods with its id.
struct OfferRule {
    std::string id;
    int minRank = 0;
    TimeSpan lifetime;
    std::optional<TimeSpan> returnsAfter;  // counted from its last appearance
    bool needsVisit = false;               // it pays only once its address has been opened
    bool isDebugOnly = false;
};

struct LevelRule {
    std::string name;
    bool isRaceBattle = false;
    bool isChallenge = false;  // stars or trials
    int rank = 0;
    int fee = 0;
    int trainingFee = 0;
    int prize = 0;
    int xpWin = 0;
    int xpLose = 0;
    std::string eventBoard;  // empty unless the level is an event's
};

struct RankRule {
    int xpRequired = 0;
    CurrencyAmounts reward;
};

struct LeagueRule {
    std::string name;
    int rankTo = 0;  // exclusive
    std::string board;
};

/// A leaderboard of the coins won within a period.
struct BoardRule {
    std::string statistic;
    std::string title;
    Rhythm rhythm = Rhythm::Daily();
    std::vector<CurrencyAmounts> prizes;  // by place
    CurrencyAmounts consolation;          // for any lower place
    std::string winStatistic;             // counts first places; may be empty

    int rivalRankFrom = 0;
    int rivalRankTo = INT32_MAX;  // exclusive
    float rivalTurnout = 1;       // the share of those that take part in a period
    float rivalEffort = 1;        // the share of their wins that count here
    std::optional<int> pot;       // what a win is worth; without it, the rival's usual pot
};

struct EventCollectionRule {
    Rhythm rhythm = Rhythm::Daily();
    Json description;  // as the game reads it, less the time of the next reset
};

/// A computer player, who fills boards and has a profile.
struct Rival {
    std::string id;
    std::string name;
    std::string country;
    std::string avatarUrl;
    int rank = 1;
    int usualPot = 0;
    float winsPerDay = 0;
};

struct WheelPie {
    std::string currency;
    int amount = 0;
    int weight = 0;
};

struct News {
    std::string id;
    DateTime date;
    Json notification;
};

/// When the debug title shows an interstitial.
struct AdPacing {
    int firstAfterSeconds = 0;  // of the session
    TimeSpan gap;
};

/// What the debug bucket's newsfeed promotes.
struct Promotion {
    std::string name;
    std::string link;
    std::string picture;
};

/// What the server must know of the game's builds.
struct TitleSettings {
    std::string gameVersion;
    std::string titleId;
    std::string debugTitleId;
    std::string hostDomain;
    std::string bucket;
    std::string debugBucket;
    std::string appConfigVersion;
};

/// All that the server knows without its database, read from `data/`. It never changes, so threads share it freely.
// NOLINTNEXTLINE(bugprone-exception-escape): its implicit moves throw nothing
struct ServerTables {
    /// Throws a DataError for a mistake in a file.
    static ServerTables Load();

    const CurrencyRule* FindCurrency(std::string_view code) const;
    const Goods* FindGoods(std::string_view itemId) const;
    const OfferRule* FindOffer(std::string_view itemId) const;
    const LevelRule* FindLevel(std::string_view name) const;
    const BoardRule* FindBoard(std::string_view statistic) const;
    const Rival* FindRival(std::string_view playerId) const;

    int RankOf(int xp) const;
    const RankRule& Rank(int rank) const { return ranks.at(size_t(rank - 1)); }
    const LeagueRule& LeagueOf(int rank) const;
    /// Where the configuration host serves one of `hostedPictures`.
    std::string PictureUrl(std::string_view picture) const;

    TitleSettings title;
    TextMap titleData;
    TimeSpan ticketLifetime;
    AdPacing adPacing;

    std::vector<CurrencyRule> currencies;
    std::vector<std::string> stores;
    std::vector<Goods> goods;
    std::vector<OfferRule> offers;
    std::string pendingRewardItem;

    std::vector<LevelRule> levels;
    std::vector<RankRule> ranks;  // from rank 1
    std::vector<LeagueRule> leagues;
    CurrencyAmounts challengeReward;
    int doubleCoinsMaxPot = 0;

    std::vector<BoardRule> boards;
    std::vector<std::string> openTournaments;  // the boards on which every pot counts
    std::vector<EventCollectionRule> eventCollections;
    std::vector<std::string> eventLobbies;
    std::vector<Rival> rivals;

    std::vector<WheelPie> freeWheel;
    std::vector<WheelPie> premiumWheel;

    std::vector<Json> messages;  // the notifications that every player gets
    std::vector<News> news;      // newest first
    Json newsfeedSettings;       // as the app configuration has them
    std::vector<Promotion> promotions;
    std::string standInAvatar;  // the picture of every social and game-services identity
    std::set<std::string, std::less<>> hostedPictures;
};

}  // namespace fw::online
