#include "game/items/game_engine_store.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/foundation/game_engine_misc.h"

namespace fw {

GameEngineStoreItem::GameEngineStoreItem(GameEngineStore& store, const online::StoreEntry& entry,
                                         GameEngineItemDefinition& definition) {
    Set(store, entry, definition);
}

void GameEngineStoreItem::Set(GameEngineStore& newStore, const online::StoreEntry& entry,
                              GameEngineItemDefinition& definition) {
    itemDefinition = &definition;
    store = &newStore;
    prices.SetFromVirtualCurrencyPrices(entry.VirtualCurrencyPrices);

    if (!entry.CustomData.empty()) {
        const std::optional<Json> parsed = ParseJson(entry.CustomData);
        if (parsed && parsed->is_object())
            customData = *parsed;
        else
            LogWarning("GameEngineStoreItem: the custom data of '{}' is no JSON object", entry.ItemId);
    }
    visible = StatedVisible().value_or(visible);
}

std::optional<bool> GameEngineStoreItem::StatedVisible() const {
    const Json* stated = FindMember(customData, "Visible");
    return stated ? ParseBool(TextForm(*stated)) : std::nullopt;
}

bool GameEngineStoreItem::IsMaxiumumOwned() const {
    return itemDefinition->IsMaxiumumOwned(&prices);
}

bool GameEngineStoreItem::CanPurchasableWithVirtualCurrency(const CurrencyCodes* virtualCurrencies) const {
    return itemDefinition->CanPurchasableWithVirtualCurrency(&prices, virtualCurrencies);
}

bool GameEngineStoreItem::IsPurchasableWithVirtualCurrency() const {
    return itemDefinition->IsPurchasableWithVirtualCurrency(&prices);
}

bool GameEngineStoreItem::CanPurchaseItem() const {
    return itemDefinition->CanPurchaseItem(&prices);
}

bool GameEngineStoreItem::IsFundable() const {
    return itemDefinition->IsFundable(&prices);
}

StoreItemPtr GameEngineStore::GetStoreItem(std::string_view itemID) const {
    for (const StoreItemPtr& entry : storeItems)
        if (entry->itemDefinition->itemID == itemID) return entry;
    return nullptr;
}

bool GameEngineStore::CanPurchaseAnyItemWithVirtualCurrency(std::string_view categoriesFilter,
                                                            const CurrencyCodes* virtualCurrencies) const {
    return std::ranges::any_of(storeItems, [&](const StoreItemPtr& entry) {
        const bool isWanted = categoriesFilter.empty() || GameEngineMisc::CommaSeparatedStringMatches(
                                                              categoriesFilter, entry->itemDefinition->itemCategory);
        return isWanted && entry->CanPurchasableWithVirtualCurrency(virtualCurrencies);
    });
}

}  // namespace fw
