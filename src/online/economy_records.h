#pragma once

// What the backend says about goods and money. Members are spelled as in the answers of its scripts.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"

namespace fw::online {

/// Currency code to amount, in the order of adding.
using CurrencyAmounts = OrderedMap<int>;
/// Text to text, in the order of adding.
using TextMap = OrderedMap<std::string>;

/// One owned copy of an item.
struct ItemInstance {
    std::string ItemInstanceId;  // never reused
    std::string ItemId;
    std::optional<int> RemainingUses;
    std::optional<DateTime> Expiration;
    std::optional<TextMap> CustomData;
    int UnitPrice = 0;
};

struct CurrencyRecharge {
    DateTime RechargeTime;  // when the currency next refills
};

using RechargeTimes = OrderedMap<CurrencyRecharge>;

/// Everything a player owns.
struct UserInventory {
    std::vector<ItemInstance> Inventory;
    CurrencyAmounts VirtualCurrency;
    RechargeTimes VirtualCurrencyRechargeTimes;
};

/// What comes with an item as soon as it is granted.
struct CatalogBundle {
    std::vector<std::string> BundledItems;
    CurrencyAmounts BundledVirtualCurrencies;
};

/// What an item holds until it is opened.
struct CatalogContainer {
    std::vector<std::string> ItemContents;
    CurrencyAmounts VirtualCurrencyContents;
};

struct CatalogConsumable {
    std::optional<int> UsageCount;
};

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    std::string Description;
    std::string CustomData;  // a JSON object as text, or empty
    std::vector<std::string> Tags;
    bool IsStackable = false;
    CurrencyAmounts VirtualCurrencyPrices;
    std::optional<CatalogBundle> Bundle;
    std::optional<CatalogContainer> Container;
    std::optional<CatalogConsumable> Consumable;
};

struct StoreEntry {
    std::string ItemId;
    CurrencyAmounts VirtualCurrencyPrices;
    std::string CustomData;  // a JSON object as text, or empty
};

struct PurchaseRequest {
    std::string itemId;
    std::string currency;
    int price = 0;
    std::optional<std::string> storeId;  // without one the catalog's price holds
};

}  // namespace fw::online
