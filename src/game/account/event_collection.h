#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace fw {

class EventCollection;
class EventConfiguration;
class EventDefinition;
class JsonRecord;

/// A refresh replaces the collections whole. Whoever keeps a collection or an event keeps it through one of these.
using EventCollectionPtr = std::shared_ptr<EventCollection>;
using EventConfigurationPtr = std::shared_ptr<EventConfiguration>;

/// One online event as the server describes it.
class EventConfiguration {
public:
    bool Disabled = false;
    std::string EventID;        // of the game's EventDefinition
    std::string UniqueEventID;  // across all collections; names its lobby
    int Fee = 0;
    int Prize = 0;
    int XPWin = 0;
    int XPLose = 0;
    int LockRank = 0;
    std::string PromotionText;
    std::string Leaderboard;
    std::vector<int> Prizes;  // by place
    bool ShowVideoButton = false;
    std::vector<int> Tees;

    EventDefinition* eventDefinition = nullptr;  // null until the account has linked it
    EventCollection* eventCollection = nullptr;  // its owner
    bool joinedLobby = false;
    std::optional<DateTime> leaderboardResetTime;
    bool updatingLeaderboard = false;

    void Read(const JsonRecord& record);
    /// A pointer that keeps this event and its collection alive.
    EventConfigurationPtr Share();

    /// Also while its board's reset time is unknown.
    bool HasExpired() const;
    bool IsLocked() const;
    void SetCachedExpireTime();
    void FetchLeaderboard() const;
    void UpdateLeaderboardResetTime();
};

/// A set of events that reset together. Always held by an EventCollectionPtr.
class EventCollection : public std::enable_shared_from_this<EventCollection> {
public:
    struct LockRule {
        std::string Family;     // "Rank", "Coins" or "Generic"
        std::string Type;       // "Lock" or "Disable"
        std::string Condition;  // "Higher", "Lower", "True", "False", "DebugBuild", "MinVersion" or "MaxVersion"
        int Value = 0;
        std::string Version;

        void Read(const JsonRecord& record);
    };

    EventCollection() = default;
    EventCollection(const EventCollection&) = delete;
    EventCollection& operator=(const EventCollection&) = delete;

    std::string Name;
    std::string Info;
    std::optional<DateTime> ResetNext;
    std::string Reset;
    int DisableRankLower = 0;
    int DisableRankHigher = 0;
    std::vector<EventConfiguration> EventConfigurations;
    bool HidePrizes = false;
    bool HideLeaderboard = false;
    bool HideChallenges = false;
    std::vector<LockRule> LockRules;

    bool hasJustExpired = true;
    bool hasChanged = false;

    void Read(const JsonRecord& record);
    EventConfigurationPtr GetEventConfigurationForUniqueEventID(std::string_view id);

    bool HasResetTime() const { return Reset != "Never"; }
    bool HasEventCollectionExpired();
    bool HasEventConfigurationExpired() const;
    bool HasExpired() { return HasEventCollectionExpired() || HasEventConfigurationExpired(); }
    /// True once.
    bool HasJustExpired();
    /// The seconds that are left, or -1.
    static double GetTimeUntilExpiration(std::optional<DateTime> utcTime, std::string& timeRemaining);
    void SetCachedExpireTimeForEvents();

    /// Whether the rule is of that type and applies.
    static bool SolveRule(const LockRule& rule, std::string_view type);
    /// `rule` receives the first rule that applies, or null. Nothing is locked in a debug build.
    bool IsLocked(const LockRule** rule = nullptr) const;
    bool IsDisabled(const LockRule** rule = nullptr) const;

    // The marks on a collection's tile, kept in the storage.
    bool IsNew() const;
    void SetNew(bool isNew) const;
    bool IsNewerThanLastPlayedResetTime() const;
    void SetLastPlayedResetTime() const;

private:
    const LockRule* FirstRuleThatApplies(std::string_view type) const;
};

}  // namespace fw
