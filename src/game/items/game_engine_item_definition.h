#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/json.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/items/data_asset.h"
#include "game/items/game_engine_store_item_prices.h"
#include "game/items/reward_condition.h"

namespace fw {

class GameEngineShopItem;
class JsonRecord;

using CurrencyCodes = std::vector<std::string>;

/// One owned copy of an item.
struct GameEngineItemInstance {
    int usageLeft = 0;
    std::optional<DateTime> expiration;
    std::optional<online::TextMap> customData;
    std::string instanceId;
    GameEngineItemDefinition* itemDefinition = nullptr;
};

/// Every inventory change makes new instances, while a popup may still hold an old one.
using ItemInstancePtr = std::shared_ptr<GameEngineItemInstance>;

struct GameEngineItemAttribute {
    std::string name;
    float value = 0;
    bool display = false;  // the shop and the prepare menu show a bar for it

    /// Widens the registry's range for this attribute in the item's category.
    void UpdateMinMax(const GameEngineItemDefinition& item) const;
};

/// Starts inside out, so that the first value sets both ends.
struct GameEngineItemAttributeMinMax {
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
};

/// A rule of the catalog that keeps an item to a range of game versions on some platforms.
struct GameEnginePlatformFilterKey {
    std::string platform;  // a comma-separated list
    std::string minVersion;
    std::string maxVersion;

    void Read(const JsonRecord& record);
    /// A rule for this platform without any version disables outright.
    bool Disables() const;
};

/// One item of the economy: authored content, completed by its catalog entry and the player's inventory.
/// Where an operation takes `prices`, null stands for the catalog's.
class GameEngineItemDefinition : public DataAsset {
public:
    enum class ItemType {
        AlwaysUnlocked,
        Purchasable,
        Rewardable,
        VideoWatch,
        FacebookLike,
        TwitterLike,
        RateApp,
        Spin,
        Grantable,
        FacebookAccount,
        RechargeGrantable,
        Offer,
        Reward,
    };
    enum class ItemAvailable {
        Always,
        OwnsInstance,
        DoesntOwnInstance,
        HasVirtualCurrency,
        DoesntOwnInstanceAndHasVirtualCurrency,
        Never,
    };
    using Prices = const GameEngineStoreItemPrices*;

    std::string itemID;
    std::string itemName;
    std::string itemCategory;
    ItemType itemType = ItemType::AlwaysUnlocked;
    bool itemIsCloudEnabled = false;  // the shop hides it until its catalog entry has arrived
    std::string itemInfo;
    std::string itemAnalyticsName;
    std::string itemAnalyticsType;
    std::string itemDescription;
    bool showItemDescriptionInShop = false;
    SpritePtr itemSprite;
    std::string itemSpriteText;  // drawn over the picture
    Color itemSpriteTextColor;
    bool itemActivatedOnUnlock = false;
    Color itemNodeColorOverride;
    Template<GameEngineShopItem> templateNodeItem;  // without one the shop shows no card
    std::string consumableCountTemplate;
    std::string consumablePurchaseCountTemplate;
    std::string purchaseHint;
    ItemAvailable itemAvailable = ItemAvailable::Always;
    ItemAvailable itemPurchasable = ItemAvailable::Always;  // the ownership limit
    RewardCondition rewardCondition;
    bool rewardShowMessageOnUnlock = false;
    int achievementID = -1;  // an index into the build's achievements
    bool cacheUnlockForOffline = false;
    bool omitSpinUpdate = false;

    // From the catalog
    bool configurationReceived = false;
    std::vector<std::string> tags;
    Json itemCustomStoreData;  // an object, or null
    std::vector<GameEnginePlatformFilterKey> filter;
    GameEngineStoreItemPrices catalogPrices;
    online::CurrencyAmounts bundledVirtualCurrencies;
    std::vector<GameEngineItemDefinition*> bundledItems;
    bool isStackable = false;
    std::optional<online::CatalogItem> _catalogItem;
    std::vector<GameEngineItemAttribute*> attributes;  // a subclass's own fields

    // From play
    std::vector<ItemInstancePtr> instances;
    std::vector<std::string> claimedInstances;  // the ids of those consumed in this run
    bool rewardUnlockedInThisSession = false;

    /// Resets the run-time state when the item is registered.
    void InitItem();
    virtual void OnCatalogItemReceived(const online::CatalogItem& catalogItem);

    /// Members of `itemCustomStoreData`. A value of the wrong kind is logged and counts as absent.
    std::optional<std::string> CustomText(std::string_view key) const;
    std::optional<int> CustomInt(std::string_view key) const;
    std::optional<float> CustomReal(std::string_view key) const;

    void RemoveAllInstances() { instances.clear(); }
    void AddInstance(const online::ItemInstance& itemInstance);
    /// Uses up one use, locally.
    void ConsumeInstance(ItemInstancePtr itemInstance);
    ItemInstancePtr GetConsumableItemInstance() const;
    int instancesCount() const { return int(instances.size()); }
    int RemainingUses() const;

    bool unlocked() const;
    bool unlockedOrOfflineCacheUnlocked() const;
    void SetCacheUnlockForOffline();
    bool active() const { return active_; }
    void SetActive(bool value);

    bool Expires() const;
    /// At least 0, or -1 for an item that does not expire.
    int ExpiresInSeconds() const;
    /// "25:01:01". Answers whether time is left.
    bool ExpireTimeLeft(std::string& stringTimeLeft) const;

    bool IsAvailable(Prices prices = nullptr) const;
    bool IsMaxiumumOwned(Prices prices = nullptr) const;
    bool IsPurchasableWithVirtualCurrency(Prices prices = nullptr) const;
    bool IsFundable(Prices prices = nullptr) const;
    /// Without `virtualCurrencies` any currency will do.
    virtual bool CanPurchasableWithVirtualCurrency(Prices prices, const CurrencyCodes* virtualCurrencies) const;
    bool CanPurchaseItem(Prices prices = nullptr) const;
    /// Until a refilling currency covers the catalog price: 0 when it does, -1 when it is free or no refill is due.
    int availableInSeconds() const;

    bool HasContainerContent() const;
    bool HasBundleContent() const;
    int GetPurchasableCount() const;
    bool DisabledByFilterRules() const;

    void Sync(int value) { rewardCondition.Sync(value); }
    bool ShouldSyncItem() const;

protected:
    /// Runs at registration and after every catalog merge.
    virtual void ParseAttributes() {}
    void ParseAttribute(std::string_view attributeName, GameEngineItemAttribute& attribute);
    /// Hands the text form of a member of `itemCustomStoreData` to `parse`, which answers an optional.
    template <class Parse>
    auto ParseCustomValue(std::string_view key, Parse parse) const -> decltype(parse("")) {
        const Json* value = FindMember(itemCustomStoreData, key);
        if (!value) return std::nullopt;
        auto parsed = parse(TextForm(*value));
        if (!parsed) WarnOfBadData(key, "it cannot be read");
        return parsed;
    }
    void WarnOfBadData(std::string_view key, std::string_view reason) const;

private:
    const GameEngineStoreItemPrices& PriceOrCatalog(Prices prices) const { return prices ? *prices : catalogPrices; }
    void MergeBundle(const online::CatalogItem& catalogItem);
    void MergeCustomData(const std::string& text);
    /// A member that is JSON, or a text that holds JSON.
    std::optional<Json> CustomJson(std::string_view key) const;
    void ReadAttribute(const Json& entry, GameEngineItemAttribute& attribute) const;

    bool active_ = false;
};

using ItemType = GameEngineItemDefinition::ItemType;
using ItemAvailable = GameEngineItemDefinition::ItemAvailable;

}  // namespace fw
