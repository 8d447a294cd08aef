/*
 * Reads online events and their collections from server records and decides whether they are
 * expired, locked, disabled or new. Read links each event to its collection, and Share relies on
 * that link to hand out pointers that keep both alive. Expiry combines the collection's own reset
 * time with the leaderboard reset times of its events, which come from the account's cache or from
 * a request. Lock rules are tested in list order against the player's rank and coins or the build,
 * and the tile marks are stored under the collection's name.
 */
#include "game/account/event_collection.h"

#include <algorithm>

#include "engine/core/json_decode.h"
#include "engine/core/lookup.h"
#include "game/account/player_account.h"
#include "game/account/version_bounds.h"
#include "game/foundation/game_engine_misc.h"
#include "game/foundation/game_engine_storage.h"
#include "game/items/game_profile.h"

namespace fw {
namespace {

constexpr const char* kNewKeyPrefix = "EventCollectionNew_";
constexpr const char* kLastPlayedKeyPrefix = "EventCollectionLastPlayedResetTime_";

bool IsForcedToExpire(const std::string& name) {
    return ListContains(PlayerAccount::Instance()->DEBUG_ExpireEvents, name);
}

// An unknown family measures as nothing, which makes SolveRule reject the rule whatever its
// condition is. "Generic" gives 0 so that conditions which need no measure can still be tested.
std::optional<int> MeasureFamily(std::string_view family) {
    const PlayerAccountProfile& player = *PlayerAccount::Instance()->userProfile;
    if (family == "Rank") return player.rank();
    if (family == "Coins") return player.coins();
    if (family == "Generic") return 0;
    return std::nullopt;
}

}  // namespace

void EventConfiguration::Read(const JsonRecord& record) {
    record.Read("Disabled", Disabled);
    record.Read("EventID", EventID);
    record.Read("UniqueEventID", UniqueEventID);
    record.Read("Fee", Fee);
    record.Read("Prize", Prize);
    record.Read("XPWin", XPWin);
    record.Read("XPLose", XPLose);
    record.Read("LockRank", LockRank);
    record.Read("PromotionText", PromotionText);
    record.Read("Leaderboard", Leaderboard);
    record.Read("Prizes", Prizes);
    record.Read("ShowVideoButton", ShowVideoButton);
    record.Read("Tees", Tees);
}

EventConfigurationPtr EventConfiguration::Share() {
    // The pointer shares ownership of the whole collection but points at this event, which lives
    // inside the collection's vector. It needs eventCollection to be set and the collection to be
    // held by a shared pointer already; adding or removing events afterwards could leave it
    // dangling.
    return {eventCollection->shared_from_this(), this};
}

bool EventConfiguration::HasExpired() const {
    // The empty check comes before the dereference. A reset time equal to the current time already
    // counts as expired.
    return IsForcedToExpire(Leaderboard) || !leaderboardResetTime || *leaderboardResetTime <= DateTime::UtcNow();
}

bool EventConfiguration::IsLocked() const {
    // A LockRank of 0 means no lock. With a LockRank of 5, a player of rank 4 is locked out and
    // one of rank 5 gets in.
    return LockRank > 0 && PlayerAccount::Instance()->userProfile->rank() < LockRank;
}

void EventConfiguration::SetCachedExpireTime() {
    leaderboardResetTime = PlayerAccount::Instance()->GetCachedResetTime(Leaderboard);
}

void EventConfiguration::FetchLeaderboard() const {
    PlayerAccount::Instance()->ClearAndUpdateLederboard(Leaderboard);
}

void EventConfiguration::UpdateLeaderboardResetTime() {
    // One request at a time: further calls do nothing until settle clears the flag.
    if (updatingLeaderboard) return;
    updatingLeaderboard = true;
    // Holding the shared pointer keeps the event and its collection alive until the answer
    // arrives, even if a refresh has replaced the collection meanwhile.
    const auto settle = [self = Share()](std::optional<DateTime> resetTime) {
        self->leaderboardResetTime = resetTime;
        self->updatingLeaderboard = false;
    };
    // A failure settles with no time, so HasExpired then answers true and a later call may ask
    // again.
    PlayerAccount::Instance()->GetResetTime(Leaderboard, settle, [settle](const auto&) { settle(std::nullopt); });
}

void EventCollection::LockRule::Read(const JsonRecord& record) {
    record.Read("Family", Family);
    record.Read("Type", Type);
    record.Read("Condition", Condition);
    record.Read("Value", Value);
    record.Read("Version", Version);
}

void EventCollection::Read(const JsonRecord& record) {
    record.Read("Name", Name);
    record.Read("Info", Info);
    record.Read("ResetNext", ResetNext);
    record.Read("Reset", Reset);
    record.Read("DisableRankLower", DisableRankLower);
    record.Read("DisableRankHigher", DisableRankHigher);
    record.Read("EventConfigurations", EventConfigurations);
    record.Read("HidePrizes", HidePrizes);
    record.Read("HideLeaderboard", HideLeaderboard);
    record.Read("HideChallenges", HideChallenges);
    record.Read("LockRules", LockRules);
    // Must follow the reading of the list, as the events do not exist before it. The address stays
    // valid because a collection can't be copied.
    for (EventConfiguration& configuration : EventConfigurations) configuration.eventCollection = this;
}

EventConfigurationPtr EventCollection::GetEventConfigurationForUniqueEventID(std::string_view id) {
    for (EventConfiguration& configuration : EventConfigurations)
        if (configuration.UniqueEventID == id) return configuration.Share();
    return nullptr;
}

bool EventCollection::HasEventCollectionExpired() {
    // Forcing overwrites ResetNext itself, so the collection stays expired even if its name later
    // leaves the debug list.
    if (IsForcedToExpire(Name)) ResetNext = DateTime::Min();
    return ResetNext && *ResetNext <= DateTime::UtcNow();
}

bool EventCollection::HasEventConfigurationExpired() const {
    // A collection that never resets skips its events here, as their unknown reset times would
    // otherwise count as expired.
    return HasResetTime() && std::ranges::any_of(EventConfigurations, &EventConfiguration::HasExpired);
}

bool EventCollection::HasJustExpired() {
    // The flag is cleared only once HasExpired is true, so asking too early does not use up the
    // single true answer.
    return HasExpired() && std::exchange(hasJustExpired, false);
}

double EventCollection::GetTimeUntilExpiration(std::optional<DateTime> utcTime, std::string& timeRemaining) {
    return GameEngineMisc::GetTimeUntilString(utcTime, timeRemaining);
}

void EventCollection::SetCachedExpireTimeForEvents() {
    for (EventConfiguration& configuration : EventConfigurations) configuration.SetCachedExpireTime();
}

bool EventCollection::SolveRule(const LockRule& rule, std::string_view type) {
    const std::optional<int> value = MeasureFamily(rule.Family);
    if (rule.Type != type || !value) return false;
    // Both comparisons are strict: with a Value of 10, "Higher" starts at 11 and "Lower" ends at
    // 9.
    if (rule.Condition == "Higher") return *value > rule.Value;
    if (rule.Condition == "Lower") return *value < rule.Value;
    if (rule.Condition == "DebugBuild") return (*value != 0) == GameProfile::Instance()->isDebugBuild;
    // The rule applies to games outside the bound, so a "Lock" rule with "MinVersion" locks the
    // games that are older than Version.
    if (rule.Condition == "MinVersion") return IsGameOlderThan(rule.Version);
    if (rule.Condition == "MaxVersion") return IsGameNewerThan(rule.Version);
    // "False" and unknown conditions end here and never apply.
    return rule.Condition == "True";
}

const EventCollection::LockRule* EventCollection::FirstRuleThatApplies(std::string_view type) const {
    for (const LockRule& rule : LockRules)
        if (SolveRule(rule, type)) return &rule;
    return nullptr;
}

bool EventCollection::IsLocked(const LockRule** rule) const {
    // The debug build exception covers locks only; IsDisabled tests its rules in every build.
    const LockRule* found = GameProfile::Instance()->isDebugBuild ? nullptr : FirstRuleThatApplies("Lock");
    if (rule) *rule = found;
    return found != nullptr;
}

bool EventCollection::IsDisabled(const LockRule** rule) const {
    const LockRule* found = FirstRuleThatApplies("Disable");
    if (rule) *rule = found;
    return found != nullptr;
}

bool EventCollection::IsNew() const {
    return GameEngineStorage::Instance()->plist.getBool(kNewKeyPrefix + Name, true);
}

void EventCollection::SetNew(bool isNew) const {
    GameEngineStorage::Instance()->plist.setBool(kNewKeyPrefix + Name, isNew);
    GameEngineStorage::Instance()->Save();
}

bool EventCollection::IsNewerThanLastPlayedResetTime() const {
    // The test is for a different time, not a later one. A collection without a ResetNext differs
    // from any stored date and so counts as newer.
    return HasResetTime() &&
           ResetNext != GameEngineStorage::Instance()->plist.getDate(kLastPlayedKeyPrefix + Name, DateTime::Min());
}

void EventCollection::SetLastPlayedResetTime() const {
    if (!HasResetTime() || !ResetNext) return;
    GameEngineStorage::Instance()->plist.setDate(kLastPlayedKeyPrefix + Name, ResetNext->ToUtc());
    GameEngineStorage::Instance()->Save();
}

}  // namespace fw
