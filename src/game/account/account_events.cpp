/*
 * Keeps the title data's event collections in step with the backend. New title data restarts a
 * timer and asks for the collections at once; later ticks ask only if one has expired. An answer
 * is decoded, compared with the current list and, if anything differs, swapped in, linked to its
 * definitions and announced. The hasChanged flags steer this: set on the current collections they
 * force the next answer through, and set on received ones they mark what is different.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/lookup.h"
#include "game/account/player_account.h"
#include "game/items/game_profile.h"

namespace fw {
namespace {

constexpr const char* kExpiryTimer = "PeriodicallyUpdateExpiredEventCollections";

}  // namespace

void GameEnginePlayerAccount::InitializeEvents() {
    onTitleDataReceived.Add(this, &GameEnginePlayerAccount::EventsTitleDataReceived);
}

void GameEnginePlayerAccount::EventsTitleDataReceived() {
    const int rate = titleData->Network.EventsUpdateRate;
    // A rate of 0 or below falls back to the default, so the timer never gets an empty or negative
    // period.
    const auto period = float(rate > 0 ? rate : GameEnginePlayerAccountTitleDataNetwork::kDefaultEventsUpdateRate);
    // Drops the timer of earlier title data, so that the new rate takes effect.
    CancelTimer(kExpiryTimer);
    Every(kExpiryTimer, period, period, [this] { PeriodicallyUpdateExpiredEventCollections(); });

    // The title data's own collections are not linked to their definitions, so the answer must replace them.
    DirtyAllEventCollections(true);
    UpdateEventCollections();
}

void GameEnginePlayerAccount::PeriodicallyUpdateExpiredEventCollections() {
    if (ErrorOnInvalidState()) return;
    if (std::ranges::count_if(titleData->EventCollections, &EventCollection::HasExpired) > 0) UpdateEventCollections();
}

void GameEnginePlayerAccount::UpdateEventCollections() {
    if (ErrorOnInvalidState() || isUpdatingEventCollections) return;
    // Set before the request, which may fail before it returns. Both handlers must clear it, or no
    // later update would ever start.
    isUpdatingEventCollections = true;
    LogInfo("GameEnginePlayerAccountEvents: Updating collections...");

    auto onAnswer = [this](const Json& answer) {
        // Cleared before the answer is looked at, so an answer without collections or with
        // unreadable ones does not block the next update.
        isUpdatingEventCollections = false;
        if (const Json* collections = FindMember(answer, "EventCollections")) EventCollectionsReceived(*collections);
    };
    GetEventCollections(onAnswer, [this] { isUpdatingEventCollections = false; });
}

void GameEnginePlayerAccount::GetEventCollections(OnResult<Json> success, OnDone failure) {
    ExecuteCloudScript("GetEventCollections", {}, std::move(success), [failure](const auto&) { CallIfSet(failure); });
}

void GameEnginePlayerAccount::EventCollectionsReceived(const Json& value) {
    // Decoding into a local list leaves the title data as it was when a fault turns up halfway.
    std::vector<EventCollectionPtr> received;
    try {
        DecodeJson(RequireJson(TextForm(value)), received);
    } catch (const JsonDecodeError& fault) {
        return LogWarning("GameEnginePlayerAccountEvents: the collections are unreadable: {}", fault.what());
    }
    if (!EventCollectionsChanged(received)) return;

    titleData->EventCollections = std::move(received);
    // Has to precede the callback, so that its handler finds the events linked to their
    // definitions.
    ParseEventCollections();
    CallIfSet(OnDone(*onEventCollectionsUpdated));  // a copy, since the handler may clear itself
    // Cleared last, so the handler can still tell the changed collections by their flag. Left set,
    // the flags would make the next answer count as changed even if it were the same.
    DirtyAllEventCollections(false);
}

bool GameEnginePlayerAccount::EventCollectionsChanged(const std::vector<EventCollectionPtr>& received) {
    bool hasChanged = false;
    // Does not stop at the first difference, because each received collection needs its cached
    // expiry time and its own flag.
    for (const EventCollectionPtr& collection : received) {
        collection->SetCachedExpireTimeForEvents();
        if (EventCollectionChanged(*collection)) hasChanged = collection->hasChanged = true;
    }
    // Catches removals: if the current list holds A and B and only an unchanged A arrives, the
    // missing B still counts as a change.
    return hasChanged || std::ranges::any_of(titleData->EventCollections, [&](const EventCollectionPtr& current) {
               return !FindBy(received, &EventCollection::Name, current->Name);
           });
}

bool GameEnginePlayerAccount::EventCollectionChanged(const EventCollection& received) {
    bool isKnown = false;
    for (const EventCollectionPtr& current : titleData->EventCollections) {
        // Stands before the name check, so a single flagged collection in the current list makes
        // every received one count as changed.
        if (current->hasChanged) return true;
        if (current->Name != received.Name) continue;
        if (current->ResetNext != received.ResetNext) return true;
        // The same reset time can still come with a different expiry state, for instance when the
        // current configuration has run out and the received one has not.
        if (current->HasEventConfigurationExpired() != received.HasEventConfigurationExpired()) return true;
        isKnown = true;
    }
    if (!isKnown) received.SetNew(true);
    return !isKnown;
}

void GameEnginePlayerAccount::DirtyAllEventCollections(bool dirty) {
    for (const EventCollectionPtr& collection : titleData->EventCollections) collection->hasChanged = dirty;
}

void GameEnginePlayerAccount::ParseEventCollections() {
    for (const EventCollectionPtr& collection : titleData->EventCollections) {
        for (EventConfiguration& event : collection->EventConfigurations) {
            event.eventDefinition = GameProfile::Instance()->GetOnlineEventDefinitionWithID(event.EventID);
            // An event without a definition in the game profile stays in the list but is disabled.
            if (!event.eventDefinition) event.Disabled = true;
            if (event.HasExpired()) event.UpdateLeaderboardResetTime();
        }
    }
}

bool GameEnginePlayerAccount::HasAnyEventCollectionExpired() const {
    return std::ranges::any_of(titleData->EventCollections, &EventCollection::HasEventCollectionExpired);
}

// The first match in the order of the collections wins; null means that none has the ID.
EventConfigurationPtr GameEnginePlayerAccount::GetEventConfigurationForUniqueEventID(std::string_view id) const {
    for (const EventCollectionPtr& collection : titleData->EventCollections)
        if (EventConfigurationPtr event = collection->GetEventConfigurationForUniqueEventID(id)) return event;
    return nullptr;
}

}  // namespace fw
