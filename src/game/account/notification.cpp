/*
 * Decodes notifications, decides whether each may be shown and records that it was. After Read,
 * InitNotification fills in defaults and starts the image download. CanShowNotification and
 * CanShowInMessageCenter can then be asked repeatedly, since rank, image and stores may become
 * ready later; IsEligible and ConfigureStore remember success but not refusal. MarkRead leaves the
 * marks that later calls to CanShowNotification check.
 */
#include "game/account/notification.h"

#include "engine/core/json_decode.h"
#include "engine/core/log.h"
#include "engine/core/lookup.h"
#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/account/version_bounds.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_device.h"
#include "game/foundation/game_engine_misc.h"
#include "game/foundation/game_engine_storage.h"
#include "game/items/items.h"

namespace fw {
namespace {

using Kind = GameEnginePlayerAccountNotification::Kind;

// Serves both directions: Read decodes names into Type, and TypeName looks up the name for a
// value.
constexpr JsonEnumerator kKinds[] = {{"Notification", Kind::Notification},
                                     {"Reward", Kind::Reward},
                                     {"Offer", Kind::Offer},
                                     {"Wheel", Kind::Wheel},
                                     {"News", Kind::News},
                                     {"Challenge", Kind::Challenge}};

}  // namespace

void GameEnginePlayerAccountNotification::Read(const JsonRecord& record) {
    // A record without "Type" leaves the field as it was.
    if (const Json* kinds = record.Find("Type")) Type = DecodeJsonEnum(*kinds, kKinds);

    record.Read("Id", Id);
    record.Read("Title", Title);
    record.Read("Message", Message);
    record.Read("TopHeader", TopHeader);
    record.Read("RewardCurrency", RewardCurrency);
    record.Read("RewardCurrencyValue", RewardCurrencyValue);
    record.Read("RewardItem", RewardItem);
    record.Read("PurchaseItem", PurchaseItem);
    record.Read("PurchaseStoreId", PurchaseStoreId);
    record.Read("PurchaseOpenStoreId", PurchaseOpenStoreId);
    record.Read("PurchaseOriginalStoreId", PurchaseOriginalStoreId);
    record.Read("PurchaseOriginalItem", PurchaseOriginalItem);
    record.Read("SkipItem", SkipItem);
    record.Read("ShowOriginalPrice", ShowOriginalPrice);
    record.Read("ShowBundleContents", ShowBundleContents);
    record.Read("Test", Test);
    record.Read("OriginalPriceOverride", OriginalPriceOverride);
    record.Read("ActionLabel", ActionLabel);
    record.Read("Action", Action);
    record.Read("ActionParam", ActionParam);
    record.Read("Sound", Sound);
    record.Read("Image", Image);
    record.Read("ImageURL", ImageURL);
    record.Read("ShowAgain", ShowAgain);
    record.Read("Location", Location);
    record.Read("Platform", Platform);
    record.Read("MinRank", MinRank);
    record.Read("GameVersionMin", GameVersionMin);
    record.Read("GameVersionMax", GameVersionMax);
    record.Read("AnalyticsName", AnalyticsName);
    record.Read("DebugNotification", DebugNotification);
    record.Read("MessageCenter", MessageCenter);
    record.Read("MessageCenterText", MessageCenterText);
    record.Read("MessageCenterTitle", MessageCenterTitle);
    record.Read("MessageCenterHeader", MessageCenterHeader);
}

std::string GameEnginePlayerAccountNotification::TypeName() const {
    for (const auto& [name, kind] : kKinds)
        if (kind == Type) return std::string(name);
    // A value that equals no single entry of the table is given as its number.
    return std::to_string(Type);
}

bool GameEnginePlayerAccountNotification::InitNotification() {
    // With no original named, the purchase itself stands in. A record with only PurchaseItem
    // "car_a" thus has ConfigureStore resolve "car_a" for both the offer and its original.
    if (PurchaseOriginalItem.empty()) PurchaseOriginalItem = PurchaseItem;
    if (PurchaseOriginalStoreId.empty()) PurchaseOriginalStoreId = PurchaseStoreId;
    // A test notification stops here, with the defaults set but no image requested.
    if (Test) return false;
    if (!ImageURL.empty()) LoadNewsImage();
    return true;
}

void GameEnginePlayerAccountNotification::LoadNewsImage() {
    // The callback holds a shared pointer to the notification, so it outlives the download.
    // shared_from_this needs an object already owned by a shared_ptr; calling this on any other
    // would throw.
    PlayerAccount::DownloadTexture(ImageURL, [self = shared_from_this()](TexturePtr image, const std::string& error) {
        if (!image) return LogWarning("LoadNewsImage: failed to download '{}' with {}", self->ImageURL, error);
        // Until this is set, CanShowNotification refuses a notification that has an image address,
        // and after a failed download it goes on refusing.
        self->texture = std::move(image);
        PlayerAccount::Instance()->UpdateNotification(self);
    });
}

// The result is always false, so that a check can log its reason and fail in one return statement.
// The reason is logged only for notifications with DebugNotification set.
bool GameEnginePlayerAccountNotification::Refuse(std::string_view reason) const {
    if (DebugNotification) LogInfo("{}({}): {}", Id, Title, reason);
    return false;
}

bool GameEnginePlayerAccountNotification::IsEligible() {
    if (isEgliable) return true;
    if (!Platform.empty() && Platform != kPlatformName) return false;
    if (IsGameOlderThan(GameVersionMin) || IsGameNewerThan(GameVersionMax)) return false;
    // Only a positive answer sticks. With MinRank 10, a player of rank 9 is refused and asked
    // again next time; once rank 10 is reached, the answer stays true. A MinRank of 0 or less sets
    // no limit.
    isEgliable = MinRank <= 0 || PlayerAccount::Instance()->userProfile->rank() >= MinRank;
    return isEgliable;
}

// Can be called again after a refusal: definitions found earlier are kept and only the missing
// ones are looked up, so a store that arrives late is picked up by a later call. storeConfigured
// is set only when everything named has been found.
bool GameEnginePlayerAccountNotification::ConfigureStore() {
    if (storeConfigured) return true;
    if (IsSkipItemOwned()) return Refuse(fmt::format("SkipItem '{}' already owned", SkipItem));

    if (!ItemDefinition && !PurchaseItem.empty()) {
        StoreItem = ResolveStoreItem("PurchaseStoreId", PurchaseStoreId, PurchaseItem);
        if (!StoreItem) return false;
        ItemDefinition = StoreItem->itemDefinition;
        Replace();
    }
    if (!ItemDefinitionOriginal && !PurchaseOriginalItem.empty()) {
        StoreItemOriginal = ResolveStoreItem("PurchaseOriginalStoreId", PurchaseOriginalStoreId, PurchaseOriginalItem);
        if (!StoreItemOriginal) return false;
        ItemDefinitionOriginal = StoreItemOriginal->itemDefinition;
        Replace();
    }
    // The reward item supplies the definition only when no purchase item has done so.
    if (!ItemDefinition && !RewardItem.empty()) {
        ItemDefinition = Items::Instance()->GetItemDefinitionByID(RewardItem);
        if (!ItemDefinition) return Refuse(fmt::format("RewardItem '{}' not available", RewardItem));
        Replace();
    }
    storeConfigured = true;
    return true;
}

bool GameEnginePlayerAccountNotification::IsSkipItemOwned() const {
    if (SkipItem.empty()) return false;
    const GameEngineStore* store = PlayerAccount::Instance()->GetStore(PurchaseStoreId);
    const StoreItemPtr entry = store ? store->GetStoreItem(SkipItem) : nullptr;
    // Ownership is read through the entry in the purchase store, so a missing store or an unlisted
    // item counts as not owned.
    return entry && entry->itemDefinition->instancesCount() > 0;
}

StoreItemPtr GameEnginePlayerAccountNotification::ResolveStoreItem(std::string_view storeField,
                                                                   const std::string& storeId,
                                                                   const std::string& itemId) const {
    // Null means that either the store or the item in it is missing; the two cases are logged
    // apart, and ConfigureStore takes both as a reason to try again later.
    const GameEngineStore* store = PlayerAccount::Instance()->GetStore(storeId);
    StoreItemPtr entry = store ? store->GetStoreItem(itemId) : nullptr;
    if (!store)
        Refuse(fmt::format("{} '{}' not (yet) available", storeField, storeId));
    else if (!entry)
        Refuse(fmt::format("PurchaseItem '{}' from PurchaseStoreId '{}' not (yet) available", itemId, storeId));
    return entry;
}

void GameEnginePlayerAccountNotification::Replace() {
    // The texts are changed in place, and a placeholder whose item is still unknown stays for a
    // later call. "Get $ITEMNAME$" becomes "Get Roadster" for an item of that name. The leading
    // dollar sign keeps the first replacement from matching inside "$ORIGINALITEMNAME$".
    for (std::string* text : {&Message, &Title, &ActionLabel}) {
        if (ItemDefinition) *text = ReplaceAll(*text, "$ITEMNAME$", ItemDefinition->itemName);
        if (ItemDefinitionOriginal) *text = ReplaceAll(*text, "$ORIGINALITEMNAME$", ItemDefinitionOriginal->itemName);
    }
}

bool GameEnginePlayerAccountNotification::CanShowNotification() {
    if (!IsEligible()) return Refuse("Not eligible");
    // An empty Location matches everywhere.
    if (!Location.empty() && !GameEngineMisc::CommaSeparatedStringMatches(Location, GameEngine::Instance()->location()))
        return false;
    // Checked before the stored read time, so even a short ShowAgain cannot repeat a notification
    // while its Id is in the session's list.
    if (ListContains(PlayerAccount::Instance()->notificationShownInSession, Id))
        return Refuse("Already shown in session");
    if (!ImageURL.empty() && !texture) return Refuse("Image not yet loaded");
    if (!ConfigureStore()) return false;
    if (!IsRead()) return true;
    if (ShowAgain == 0) return Refuse("Already shown, showAgain is 0");
    // ShowAgain counts seconds since the last reading: with 3600, the notification returns once
    // more than an hour has passed.
    return (DateTime::Now() - ReadTime()).TotalSeconds() > ShowAgain;
}

bool GameEnginePlayerAccountNotification::CanShowInMessageCenter() {
    if (!MessageCenter) return false;
    // The message center ignores location, image, session and read marks, so a notification
    // already shown can still be listed there.
    return IsEligible() ? ConfigureStore() : Refuse("Not eligible");
}

DateTime GameEnginePlayerAccountNotification::ReadTime() const {
    // A notification that was never marked gives the earliest date.
    return GameEngineStorage::Instance()->plist.getDate(ReadMarkKey(), DateTime::Min());
}

void GameEnginePlayerAccountNotification::MarkRead() const {
    // Two marks are left: the list blocks repeats in this session, and the stored date, written
    // out by Save, is what ShowAgain is measured from.
    PlayerAccount::Instance()->notificationShownInSession.push_back(Id);
    GameEngineStorage::Instance()->plist.setDate(ReadMarkKey(), DateTime::Now());
    GameEngineStorage::Instance()->Save();
}

void GameEnginePlayerAccountNotification::MarkComplete(bool completed) const {
    // Title news is not reported to the server; for the rest the script is called without
    // handlers, so its outcome is not seen here.
    if (IsTitleNews) return;
    PlayerAccount::Instance()->ExecuteCloudScript("CompleteNotification", {{"Id", Id}, {"Completed", completed}});
}

}  // namespace fw
