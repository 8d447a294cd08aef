/*
 * Moves inventory, currency balances, catalogue and purchases between the online service and the
 * local account. Each method sends one request through the shared client and applies the answer to
 * the PlayerAccount instance before it calls the caller's callback. Purchases and consumptions
 * also change local state themselves and then ask for a refresh, which brings in the server's
 * figures.
 */
#include "engine/core/log.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/player_account.h"
#include "game/items/items.h"

namespace fw {
namespace {

constexpr const char* kCatalogVersion = "1.0";

}  // namespace

void GameEnginePlayerAccountPlayFab::UpdateUserEconomy(const PlayerAccountProfile& profile, OnDone result,
                                                       OnError error) {
    auto onInfo = [result](const online::CombinedInfo& info) {
        PlayerAccount::Instance()->UpdateLocalEconomy(&info.inventory, &info.balances, &info.rechargeTimes);
        CallIfSet(result);
    };
    Client().GetCombinedInfo(profile.userPlayerAccountID, {.balances = true, .inventory = true}, onInfo,
                             WarnThen("UpdateUserEconomy", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::UpdateUserInvectory(OnDone result, OnError error) {
    auto onInventory = [result](const online::UserInventory& owned) {
        LogInfo("UpdateUserInventory: -> ReceviedInventory");
        // This answer is used for the inventory alone, so no balances or recharge times are
        // passed.
        PlayerAccount::Instance()->UpdateLocalEconomy(&owned.Inventory, nullptr, nullptr);
        CallIfSet(result);
    };
    Client().GetInventory(onInventory, WarnThen("UpdateUserInvectory", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::SetLocalVirtualCurrencyBalance(const std::string& currency, int balance) {
    // The balance is stored before the notification, so that whoever reacts to it reads the new
    // amount.
    userProfile->userVirtualCurrency[currency] = balance;
    PlayerAccount::Instance()->OnVirtualCurrencyChanged();
}

void GameEnginePlayerAccountPlayFab::UpdateCatalogItems(OnDone result, OnError error) {
    // Without a login the request is not sent, and `error` has been given to the check to deal
    // with.
    if (ErrorIfNotLoggedIn("UpdateCatalogItems", error)) return;
    auto onCatalog = [result](const std::vector<online::CatalogItem>& catalog) {
        PlayerAccount::Instance()->catalogItems = catalog;
        CallIfSet(result);
    };
    Client().GetCatalog(kCatalogVersion, onCatalog, WarnThen("UpdateCatalogItems", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::GetStore(const std::string& storeID,
                                              OnResult<std::vector<online::StoreEntry>> result, OnError error) {
    Client().GetStore(storeID, kCatalogVersion, std::move(result), ThenWarn("GetStore", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::PurchaseItem(const GameEngineItemDefinition& item,
                                                  const GameEngineStoreItemPrices& prices,
                                                  const GameEngineStoreItem* storeItem, OnDone result, OnError error) {
    online::PurchaseRequest purchase{item.itemID, prices.purchaseCurrencyID, prices.purchasePrice};
    // Without a store item the request names no store.
    if (storeItem) purchase.storeId = storeItem->store->storeID;

    // The purchase is applied locally at once, so that it stands even if the refresh after it fails.
    auto onGranted = [this, currency = purchase.currency, result](const std::vector<online::ItemInstance>& granted) {
        Items::Instance()->AddInstances(granted);
        // The amount paid is summed from what was granted, not taken from the requested price.
        // With a balance of 500 and two instances at 120 and 30, paid is 150 and the new balance
        // 350. Free grants leave the balance alone and raise no change notification.
        int paid = 0;
        for (const online::ItemInstance& instance : granted) paid += instance.UnitPrice;
        if (paid > 0)
            SetLocalVirtualCurrencyBalance(currency,
                                           PlayerAccount::Instance()->GetVirtualCurrencyBalance(currency) - paid);
        // The result is called whether the refresh works or not, because the purchase itself has
        // already succeeded.
        UpdateUserEconomy(*userProfile, result, [result](const BackendError&) { CallIfSet(result); });
    };
    Client().PurchaseItem(std::move(purchase), onGranted, ThenWarn("PurchaseItem", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::ConsumeItem(const ItemInstancePtr& itemInstance, OnDone result, OnError error) {
    // The reference may be into the very list that the consumption shortens.
    const std::string instanceId = itemInstance->instanceId;
    // The local instance is consumed before the server is asked, so the change shows without
    // waiting for the answer.
    itemInstance->itemDefinition->ConsumeInstance(itemInstance);
    auto onConsumed = [this, result] {
        // The refresh is only started here; the caller's callback runs without waiting for it.
        UpdateUserInvectory();
        CallIfSet(result);
    };
    Client().ConsumeItem(instanceId, 1, onConsumed, ThenWarn("ConsumeItem", std::move(error)));
}

}  // namespace fw
