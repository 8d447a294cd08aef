/*
 * Collects messages for the player from two sources, the title news and a JSON array in the
 * player's read-only data, and answers questions about them. Both sources are decoded into
 * notifications and pass through AddNotification, which announces those that can be shown. They
 * are stored in separate lists, but the queries work on the joined copy from AllNotifications.
 * GetTitleNews empties both lists, so it belongs before GetNotifications in a full reload.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/lookup.h"
#include "engine/core/text.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"

namespace fw {
namespace {

using Message = GameEnginePlayerAccountNotification;

constexpr const char* kNotificationsKey = "Notifications";

/// Null, with a warning, for what is no message.
NotificationPtr DecodeNotification(const Json& value) {
    // A decoding failure ends here as null, so one unreadable message doesn't stop the rest of its
    // list.
    try {
        return DecodeJsonAs<NotificationPtr>(value);
    } catch (const JsonDecodeError& fault) {
        LogWarning("GameEnginePlayerAccount: a notification is unreadable: {}", fault.what());
        return nullptr;
    }
}

NotificationPtr DecodeNews(const online::NewsItem& item) {
    // A body that is not JSON is replaced by a null value and takes the same decoding path.
    NotificationPtr news = DecodeNotification(ParseJson(item.body).value_or(Json()));
    if (!news) return nullptr;
    // The news item's own time and id replace whatever its body says.
    news->Timestamp = item.timestamp;
    news->Id = item.newsId;
    news->IsTitleNews = true;
    // Only the plain Notification type is changed; a body that names another type keeps it.
    if (news->Type == Message::Notification) news->Type = Message::News;
    if (news->Sound.empty()) news->Sound = "News";
    // An app name of "Racer" gives the header "RACER NEWS".
    if (news->TopHeader.empty()) news->TopHeader = ToUpper(GameEngine::buildConfiguration().appName) + " NEWS";
    return news;
}

}  // namespace

void GameEnginePlayerAccount::GetTitleNews() {
    titleNews.clear();
    playerNotifications.clear();
    Adapter().GetTitleNews([this](const std::vector<online::NewsItem>& items) {
        for (const online::NewsItem& item : items)
            if (const NotificationPtr news = DecodeNews(item)) AddNotification(titleNews, news);
    });
}

void GameEnginePlayerAccount::GetNotifications() {
    Adapter().GetUserReadOnlyData({kNotificationsKey}, [this](const online::UserData& data) {
        if (const online::UserDataRecord* stored = FindValue(data, kNotificationsKey))
            UpdateNotifications(stored->value);
    });
}

// Adds what is new and removes nothing, so messages missing from the text stay in the list. An id
// found in either list is skipped, which makes repeated calls harmless and also drops duplicates
// within the array.
void GameEnginePlayerAccount::UpdateNotifications(const std::string& jsonText) {
    const std::optional<Json> list = ParseJson(jsonText);
    if (!list || !list->is_array()) return LogWarning("GameEnginePlayerAccount: the notifications are no JSON array");
    for (const Json& value : *list) {
        const NotificationPtr notification = DecodeNotification(value);
        if (notification && !HasNotificationWithID(notification->Id))
            AddNotification(playerNotifications, notification);
    }
}

// A notification whose InitNotification returns false is dropped. The others are stored before
// they are announced, so a listener that searches the lists already finds them.
void GameEnginePlayerAccount::AddNotification(std::vector<NotificationPtr>& list, const NotificationPtr& notification) {
    if (!notification->InitNotification()) return;
    list.push_back(notification);
    UpdateNotification(notification);
}

void GameEnginePlayerAccount::UpdateNotification(const NotificationPtr& notification) {
    if (notification->CanShowNotification()) OnNotificationReceived(notification);
}

// The script's answer is ignored; the callback merely learns that it came. Without a login nothing
// is sent and the callback isn't called.
void GameEnginePlayerAccount::CheckForNotifications(OnDone updateCallback) {
    if (!IsUserLoggedIn()) return;
    ExecuteCloudScript("CheckForNotifications", {}, [updateCallback](const Json&) { CallIfSet(updateCallback); });
}

// The player's own messages come before the news, which decides what GetNotificationForTypes finds
// first. The vector is a copy, but its pointers share the stored notifications.
std::vector<NotificationPtr> GameEnginePlayerAccount::AllNotifications() const {
    std::vector<NotificationPtr> all = playerNotifications;
    all.insert(all.end(), titleNews.begin(), titleNews.end());
    return all;
}

bool GameEnginePlayerAccount::HasNotificationWithID(std::string_view id) const {
    // The result is only compared with null, because the temporary list is gone after this
    // statement.
    return FindBy(AllNotifications(), &Message::Id, id) != nullptr;
}

// Types are bits: type 4 matches a mask of 6 (4 + 2) but not one of 3 (2 + 1). The first match
// that can be shown now is returned, or null.
NotificationPtr GameEnginePlayerAccount::GetNotificationForTypes(int typeMask) const {
    for (const NotificationPtr& notification : AllNotifications())
        if ((notification->Type & typeMask) != 0 && notification->CanShowNotification()) return notification;
    return nullptr;
}

bool GameEnginePlayerAccount::HasUnreadMessageCenterNotifications() const {
    return std::ranges::any_of(AllNotifications(), [](const NotificationPtr& notification) {
        return !notification->IsRead() && notification->CanShowInMessageCenter();
    });
}

// Counts read messages too, unlike HasUnreadMessageCenterNotifications.
bool GameEnginePlayerAccount::HasMessageCenterContent() const {
    return std::ranges::any_of(AllNotifications(), &Message::CanShowInMessageCenter);
}

std::vector<NotificationPtr> GameEnginePlayerAccount::GetMessageCenterNotifications() const {
    std::vector<NotificationPtr> filed = AllNotifications();
    std::erase_if(filed, std::not_fn(&Message::CanShowInMessageCenter));
    return filed;
}

}  // namespace fw
