/*
 * Keeps an item's state from play and answers whether it is owned, unlocked, expiring or
 * affordable. InitItem wipes that state at registration, after which AddInstance takes in the
 * owned copies and ConsumeInstance uses them up locally. The two share claimedInstances, which
 * stops a spent copy from returning while the backend still lists it. The ownership queries read
 * the instances list, and the price queries work on the caller's prices or else the catalog's. The
 * active flag and the offline unlock are also written to the game's storage.
 */
#include "game/items/game_engine_item_definition.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/lookup.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_storage.h"
#include "game/items/items.h"

namespace fw {
namespace {

// Lies below 0 so that callers can tell it from a countdown that has ended, which gives 0.
constexpr int kNever = -1;

std::string OfflineCacheKey(const std::string& itemID) {
    return "RewardOfflineCache_" + itemID;
}

// A past time gives 0. The clamp is done in 64 bits before the narrowing, so a far-off date cannot
// overflow the int.
int SecondsUntil(DateTime time) {
    return int(std::clamp<int64_t>((time - DateTime::UtcNow()).WholeSeconds(), 0, std::numeric_limits<int>::max()));
}

}  // namespace

void GameEngineItemDefinition::InitItem() {
    attributes.clear();
    configurationReceived = false;
    catalogPrices.Reset();
    rewardCondition.item = this;
    rewardUnlockedInThisSession = false;
    // Set directly and not through SetActive, which would overwrite the stored flag with false.
    active_ = false;
    tags.clear();
    RemoveAllInstances();
    claimedInstances.clear();
    bundledVirtualCurrencies.clear();
    bundledItems.clear();
    // Comes after the clearing above, so that a subclass's fields are listed afresh.
    ParseAttributes();
}

// A copy is either skipped as claimed, refreshed or added. Stackable items pass the claimed check,
// so a used-up id that is listed again comes back with its reported count.
void GameEngineItemDefinition::AddInstance(const online::ItemInstance& itemInstance) {
    const std::string& id = itemInstance.ItemInstanceId;
    const int usageLeft = itemInstance.RemainingUses.value_or(0);

    // The backend goes on listing a consumed instance until it has heard of the consumption.
    if (!isStackable && ListContains(claimedInstances, id)) {
        LogWarning("GameEngineItemDefinition: skip already claimed item instance {}", id);
    } else if (const ItemInstancePtr known = FindBy(instances, &GameEngineItemInstance::instanceId, id)) {
        // The known object is kept and only its count is renewed, so a popup that holds it sees
        // the new number.
        known->usageLeft = usageLeft;
        LogWarning("GameEngineItemDefinition: skip already added item instance {}", id);
    } else {
        instances.push_back(std::make_shared<GameEngineItemInstance>(
            GameEngineItemInstance{usageLeft, itemInstance.Expiration, itemInstance.CustomData, id, this}));
    }
}

// A stackable copy goes from 3 uses to 2 and stays; from 1 it reaches 0 and is removed. Any other
// copy is removed at once, whatever its count. The pointer is taken by value, which keeps the copy
// alive after the erase, when its id is still needed.
void GameEngineItemDefinition::ConsumeInstance(ItemInstancePtr itemInstance) {
    if (isStackable) {
        if (--itemInstance->usageLeft > 0) return;
        if (itemInstance->usageLeft < 0) {
            LogError("GameEngineItemDefinition: ConsumeInstance with negative usage left {}", itemInstance->usageLeft);
            itemInstance->usageLeft = 0;
        }
    }
    std::erase(instances, itemInstance);
    // The erase goes by pointer and may find nothing when a popup passes an outdated copy, but the
    // id is recorded all the same.
    if (!ListContains(claimedInstances, itemInstance->instanceId)) claimedInstances.push_back(itemInstance->instanceId);
}

// Copies without a use left are passed over, and so are those for which the backend reported no
// count, since AddInstance stores 0 for them.
ItemInstancePtr GameEngineItemDefinition::GetConsumableItemInstance() const {
    for (const ItemInstancePtr& instance : instances)
        if (instance->usageLeft > 0) return instance;
    return nullptr;
}

int GameEngineItemDefinition::RemainingUses() const {
    if (!HasBundleContent()) {
        int uses = 0;
        for (const ItemInstancePtr& instance : instances) uses += instance->usageLeft;
        return uses;
    }

    // A pack of copies of one consumable stands for that consumable.
    const std::vector<std::string>& ids = _catalogItem->Bundle->BundledItems;
    // The ids "a", "a", "a" answer with the uses the player has of "a", not multiplied by three,
    // while "a", "b" gives 0. The check for an empty list must come first because front() needs an
    // element.
    if (ids.empty() || std::ranges::count(ids, ids.front()) != std::ssize(ids)) return 0;
    const GameEngineItemDefinition* content = Items::Instance()->GetItemDefinitionByID(ids.front());
    // A bundle inside a bundle counts as 0, which ends the recursion after one step even if a
    // bundle names itself.
    return content && !content->HasBundleContent() ? content->RemainingUses() : 0;
}

// Owning a copy is enough, even one with no uses left.
bool GameEngineItemDefinition::unlocked() const {
    return itemType == ItemType::AlwaysUnlocked || !instances.empty();
}

// The stored flag lets an item that was unlocked in an earlier run count as unlocked before the
// inventory is there.
bool GameEngineItemDefinition::unlockedOrOfflineCacheUnlocked() const {
    return unlocked() || GameEngineStorage::Instance()->plist.getBool(OfflineCacheKey(itemID), false);
}

void GameEngineItemDefinition::SetCacheUnlockForOffline() {
    if (!cacheUnlockForOffline) return;
    LogInfo("GameEngineItemDefinition: Save offline unlocked for {}", itemID);
    GameEngineStorage::Instance()->plist.setBool(OfflineCacheKey(itemID), true);
    GameEngineStorage::Instance()->Save();
}

// The key is built from the asset's name, not its itemID, so renaming the asset loses the stored
// flag.
void GameEngineItemDefinition::SetActive(bool value) {
    active_ = value;
    GameEngineStorage::Instance()->plist.setBool("ItemActive_" + name, value);
}

// Judged by the first copy alone; later copies have no say in the countdown.
bool GameEngineItemDefinition::Expires() const {
    return !isStackable && !instances.empty() && instances.front()->expiration;
}

int GameEngineItemDefinition::ExpiresInSeconds() const {
    return Expires() ? SecondsUntil(*instances.front()->expiration) : kNever;
}

bool GameEngineItemDefinition::ExpireTimeLeft(std::string& stringTimeLeft) const {
    const int seconds = std::max(ExpiresInSeconds(), 0);
    // 90061 seconds give "25:01:01": the hours run on past 24. An item that does not expire shows
    // "00:00:00" and answers false.
    stringTimeLeft = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return seconds > 0;
}

bool GameEngineItemDefinition::IsAvailable(Prices) const {
    switch (itemAvailable) {
        case ItemAvailable::Always: return true;
        case ItemAvailable::OwnsInstance: return !instances.empty();
        case ItemAvailable::DoesntOwnInstance: return instances.empty();
        default: return false;
    }
}

// A copy that is neither stackable nor one-off stops counting once its time and uses are gone, so
// the item can be bought again. A one-off item stays at its limit while any copy is listed.
bool GameEngineItemDefinition::IsMaxiumumOwned(Prices) const {
    if (itemType == ItemType::AlwaysUnlocked) return true;
    if (!isStackable && (ExpiresInSeconds() > 0 || RemainingUses() > 0)) return true;
    const bool isOneOff = itemPurchasable == ItemAvailable::DoesntOwnInstance ||
                          itemPurchasable == ItemAvailable::DoesntOwnInstanceAndHasVirtualCurrency;
    return isOneOff && !instances.empty();
}

bool GameEngineItemDefinition::IsPurchasableWithVirtualCurrency(Prices prices) const {
    const GameEngineStoreItemPrices& price = PriceOrCatalog(prices);
    return itemType != ItemType::AlwaysUnlocked && price.purchaseAble && price.purchaseWithVirtualCurrency;
}

bool GameEngineItemDefinition::IsFundable(Prices prices) const {
    const GameEngineStoreItemPrices& price = PriceOrCatalog(prices);
    return price.purchaseWithVirtualCurrency && PlayerAccount::Instance()->IsItemFundable(*this, price);
}

bool GameEngineItemDefinition::CanPurchasableWithVirtualCurrency(Prices prices,
                                                                 const CurrencyCodes* virtualCurrencies) const {
    if (!IsPurchasableWithVirtualCurrency(prices)) return false;
    // Null allows every currency, but an empty list allows none.
    if (virtualCurrencies && !ListContains(*virtualCurrencies, PriceOrCatalog(prices).purchaseCurrencyID)) return false;
    return !IsMaxiumumOwned(prices) && IsFundable(prices);
}

bool GameEngineItemDefinition::CanPurchaseItem(Prices prices) const {
    return CanPurchasableWithVirtualCurrency(prices, nullptr);
}

int GameEngineItemDefinition::availableInSeconds() const {
    const PlayerAccount& account = *PlayerAccount::Instance();
    // Being affordable gives 0 only for a real price; a free item has nothing to wait for and
    // gives -1.
    if (account.IsItemFundable(*this, catalogPrices)) return catalogPrices.purchasePrice == 0 ? kNever : 0;
    const online::CurrencyRecharge* recharge =
        FindValue(account.userProfile->userVirtualCurrencyRechargeTimes, catalogPrices.purchaseCurrencyID);
    // A refill time that has already passed gives 0 through the clamp in SecondsUntil.
    return recharge ? SecondsUntil(recharge->RechargeTime) : kNever;
}

bool GameEngineItemDefinition::ShouldSyncItem() const {
    // Compares by the order in which ItemType is declared, so AlwaysUnlocked and Purchasable are
    // left out. A new type placed before Rewardable would be left out as well.
    return !itemID.empty() && itemType >= ItemType::Rewardable && rewardCondition.valueRequired > 0;
}

}  // namespace fw
