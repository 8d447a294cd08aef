#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/items/game_engine_item_definition.h"

namespace fw {

struct GameEngineStore;

/// One entry of a store. Its questions are the item's, asked at this store's price.
struct GameEngineStoreItem {
    GameEngineItemDefinition* itemDefinition = nullptr;
    GameEngineStore* store = nullptr;
    GameEngineStoreItemPrices prices;
    Json customData = Json::object();
    bool visible = true;

    GameEngineStoreItem(GameEngineStore& store, const online::StoreEntry& entry, GameEngineItemDefinition& definition);

    /// What the entry does not state keeps its value.
    void Set(GameEngineStore& newStore, const online::StoreEntry& entry, GameEngineItemDefinition& definition);

    /// What the entry's own data says of its visibility, which `visible` may have been changed from since.
    std::optional<bool> StatedVisible() const;

    bool IsMaxiumumOwned() const;
    bool CanPurchasableWithVirtualCurrency(const CurrencyCodes* virtualCurrencies = nullptr) const;
    bool IsPurchasableWithVirtualCurrency() const;
    bool CanPurchaseItem() const;
    bool IsFundable() const;
};

/// Every refresh makes new entries, while cards and messages may still hold the old ones.
using StoreItemPtr = std::shared_ptr<GameEngineStoreItem>;

/// The game's copy of a backend store. It lasts as long as the account.
struct GameEngineStore {
    std::string storeID;
    std::vector<StoreItemPtr> storeItems;

    StoreItemPtr GetStoreItem(std::string_view itemID) const;
    /// `categoriesFilter` is a comma-separated list; an empty one, like no currencies, admits all.
    bool CanPurchaseAnyItemWithVirtualCurrency(std::string_view categoriesFilter,
                                               const CurrencyCodes* virtualCurrencies) const;
};

}  // namespace fw
