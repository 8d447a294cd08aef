/*
 * Keeps the catalogue and the stores of the account in step with the server and answers whether
 * something can be bought. UpdateCatalog fetches the catalogue through the adapter, then starts
 * one request for each store named in the title data and passes the catalogue entries to the item
 * definitions. Store entries arrive later, each store on its own, and are matched to those
 * definitions. The purchase queries search only what has arrived so far, so the title data and a
 * login must come first.
 */
#include "engine/core/log.h"
#include "engine/core/lookup.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/player_account.h"
#include "game/items/game_engine_offer_item.h"
#include "game/items/items.h"

namespace fw {
namespace {

// An entry for an item the store already lists updates that object in place, so a repeated entry
// makes no second one and holders of the shared pointer see the new data.
void Stock(GameEngineStore& store, const online::StoreEntry& entry) {
    GameEngineItemDefinition* item = Items::Instance()->GetItemDefinitionByID(entry.ItemId);
    if (!item) {
        LogWarning("GameEnginePlayerAccount: Store item '{}' for store '{}' not available in game client", entry.ItemId,
                   store.storeID);
    } else if (const StoreItemPtr known = store.GetStoreItem(entry.ItemId)) {
        known->Set(store, entry, *item);
    } else {
        store.storeItems.push_back(std::make_shared<GameEngineStoreItem>(store, entry, *item));
    }
}

}  // namespace

void GameEnginePlayerAccount::UpdateCatalog(OnDone success, OnError error, OnStoreUpdated storeUpdated) {
    auto onCatalog = [this, success, storeUpdated] {
        UpdateStores(storeUpdated);
        OnCatalogItemsReceived();
        CallIfSet(success);
    };
    Adapter().UpdateCatalogItems(onCatalog, Formatting(std::move(error)));
}

void GameEnginePlayerAccount::OnCatalogItemsReceived() {
    Items& registry = *Items::Instance();
    for (const online::CatalogItem& entry : catalogItems) {
        GameEngineItemDefinition* item = registry.GetItemDefinitionByID(entry.ItemId);
        if (!item) {
            item = CreateItemOfClass(entry.ItemClass);
            // No definition can be made for this item class, so the entry is skipped and the rest
            // of the catalogue still loads.
            if (!item) continue;
            registry.AddItem(*item);
        }
        item->OnCatalogItemReceived(entry);
    }
}

void GameEnginePlayerAccount::UpdateStores(OnStoreUpdated storeUpdated) {
    for (const std::string& id : titleData->Stores) {
        GameEngineStore& store = AddStore(id);
        // Emptied before the login check, so without a login the stores exist but offer nothing.
        store.storeItems.clear();
        if (!IsUserLoggedIn()) continue;

        // The store is captured by reference although the list may grow before the answer comes.
        // That works because each store is allocated separately, so growth moves only the
        // pointers.
        auto onEntries = [&store, storeUpdated](const std::vector<online::StoreEntry>& entries) {
            for (const online::StoreEntry& entry : entries) Stock(store, entry);
            CallIfSet(storeUpdated, store.storeID);
        };
        Adapter().GetStore(id, onEntries, [id](const BackendError&) {
            LogWarning("GameEnginePlayerAccount: Store '{}' not available", id);
        });
    }
}

GameEngineStore& GameEnginePlayerAccount::AddStore(const std::string& storeID) {
    if (GameEngineStore* known = GetStore(storeID)) return *known;
    return *stores.emplace_back(std::make_unique<GameEngineStore>(GameEngineStore{storeID}));
}

GameEngineStore* GameEnginePlayerAccount::GetStore(std::string_view storeID) const {
    for (const auto& store : stores)
        if (store->storeID == storeID) return store.get();
    return nullptr;
}

// Without storeIDs all stores are searched; with them, only those listed. The first match in the
// order of `stores` is returned, and it stays owned by this account.
const GameEngineStore* GameEnginePlayerAccount::FindStoreWithPurchasableItem(const StoreIds& storeIDs,
                                                                             const CurrencyCodes* currencies) const {
    for (const auto& store : stores) {
        if (storeIDs && !ListContains(*storeIDs, store->storeID)) continue;
        if (store->CanPurchaseAnyItemWithVirtualCurrency("", currencies)) return store.get();
    }
    return nullptr;
}

bool GameEnginePlayerAccount::CanPurchaseAnyItemWithVirtualCurrency(const StoreIds& storeIDs,
                                                                    const CurrencyCodes* currencies) const {
    const GameEngineStore* store = FindStoreWithPurchasableItem(storeIDs, currencies);
    if (store) LogInfo("purchasable in store: {}", store->storeID);
    return store != nullptr;
}

bool GameEnginePlayerAccount::CanPurchaseAnyItemWithCashVirtualCurrency(const StoreIds& storeIDs) const {
    return FindStoreWithPurchasableItem(storeIDs, &listPurchaseCurrencies) != nullptr;
}

}  // namespace fw
