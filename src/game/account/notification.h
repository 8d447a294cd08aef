#pragma once

#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/render/texture.h"

namespace fw {

class GameEngineItemDefinition;
class JsonRecord;
struct GameEngineStoreItem;

/// A message from the server: one for this player, or a news item for all. Always held by a NotificationPtr.
class GameEnginePlayerAccountNotification : public std::enable_shared_from_this<GameEnginePlayerAccountNotification> {
public:
    /// The bits of `Type`, and of a menu's mask of the popups that it allows.
    enum Kind { Notification = 1, Reward = 2, Offer = 4, Wheel = 8, News = 16, Challenge = 32 };

    std::string Id;
    int Type = Notification;
    std::string Title;
    std::string Message;
    std::string TopHeader;
    std::string RewardCurrency;
    int RewardCurrencyValue = 0;
    std::string RewardItem;
    std::string PurchaseItem;
    std::string PurchaseStoreId;
    std::string PurchaseOpenStoreId;
    std::string PurchaseOriginalStoreId;
    std::string PurchaseOriginalItem;  // its price is shown struck out
    std::string SkipItem;              // owning it hides the message
    bool ShowOriginalPrice = false;
    bool ShowBundleContents = true;
    bool Test = false;
    std::string OriginalPriceOverride;
    std::string ActionLabel;
    std::string Action;
    std::string ActionParam;
    std::string Sound;
    std::string Image;
    std::string ImageURL;
    int ShowAgain = 0;     // s after reading; 0 is never
    std::string Location;  // comma-separated; empty is everywhere
    std::string Platform;
    int MinRank = 0;
    std::string GameVersionMin;
    std::string GameVersionMax;
    std::string AnalyticsName;
    bool DebugNotification = false;  // logs why it does not show
    bool MessageCenter = false;
    std::string MessageCenterText;
    std::string MessageCenterTitle;
    std::string MessageCenterHeader;

    GameEngineItemDefinition* ItemDefinition = nullptr;
    std::shared_ptr<GameEngineStoreItem> StoreItem;
    GameEngineItemDefinition* ItemDefinitionOriginal = nullptr;
    std::shared_ptr<GameEngineStoreItem> StoreItemOriginal;
    TexturePtr texture;
    bool IsTitleNews = false;
    DateTime Timestamp;

    void Read(const JsonRecord& record);
    /// The name of its kind, or the number when it is of several.
    std::string TypeName() const;
    /// Answers false for a test message, which is to be dropped.
    bool InitNotification();

    /// These two remember a yes, and ask again after a no.
    bool IsEligible();
    bool ConfigureStore();
    bool CanShowNotification();
    bool CanShowInMessageCenter();

    bool IsRead() const { return ReadTime() != DateTime::Min(); }
    void MarkRead() const;
    /// Tells the server that the action was taken, or that the popup was dismissed.
    void MarkComplete(bool completed) const;

private:
    void LoadNewsImage();
    bool IsSkipItemOwned() const;
    std::shared_ptr<GameEngineStoreItem> ResolveStoreItem(std::string_view storeField, const std::string& storeId,
                                                          const std::string& itemId) const;
    /// Puts the items' names in place of their placeholders.
    void Replace();
    /// Answers false.
    bool Refuse(std::string_view reason) const;
    /// The earliest date while it is unread.
    DateTime ReadTime() const;
    std::string ReadMarkKey() const { return "NotificationRead_" + Id; }

    bool isEgliable = false;
    bool storeConfigured = false;
};

using NotificationPtr = std::shared_ptr<GameEnginePlayerAccountNotification>;

}  // namespace fw
