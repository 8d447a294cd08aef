/*
 * Looks up currency balances, grants and buys items, and rebuilds the item instances when the
 * inventory changes. A purchase parks its callbacks in pendingPurchase, checks price and funds
 * locally and then goes to the adapter; success and failure both end by taking the parked
 * callbacks out again. Only one purchase can be pending, while grants run through a cloud script
 * and are gathered by item in grantsUnderWay.
 */
#include "engine/core/lookup.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/player_account.h"
#include "game/items/items.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

constexpr const char* kNotPurchasable = "Item is not purchasable";

}  // namespace

int GameEnginePlayerAccount::GetVirtualCurrencyBalance(const std::string& currency,
                                                       const GameEnginePlayerAccountProfile* profile) const {
    // Without a profile the player's own is read, which must then be loaded. A currency that the
    // profile does not list counts as 0.
    const int* balance = FindValue((profile ? profile : userProfile.get())->userVirtualCurrency, currency);
    return balance ? *balance : 0;
}

bool GameEnginePlayerAccount::IsItemFundable(const GameEngineItemDefinition&,
                                             const GameEngineStoreItemPrices& prices) const {
    return IsFundable(prices.purchaseCurrencyID, prices.purchasePrice);
}

// A balance equal to the price is enough. This reads the local profile only, so the backend can
// still refuse for lack of funds; PurchaseItemWithVirtualCurrency reports that with the same flag.
bool GameEnginePlayerAccount::IsFundable(const std::string& currency, int price) const {
    return GetVirtualCurrencyBalance(currency) >= price;
}

void GameEnginePlayerAccount::GrantItem(const GameEngineItemDefinition& item, OnDone result, OnScriptError error) {
    // The check has already called the error callback when it returns true.
    if (ErrorOnInvalidState(error)) return;
    ExecuteCloudScript(
        "GrantItem", {{"Item", item.itemID}}, [result](const Json&) { CallIfSet(result); }, error);
}

// Joins requests for the same item: two calls before the answer send one GrantItem, and its
// outcome reaches both callers. When there is nothing to grant or nobody is logged in, neither
// callback is called.
void GameEnginePlayerAccount::GrantIfOnlyCached(const GameEngineItemDefinition& reward, OnDone result,
                                                OnScriptError error) {
    if (!reward.unlockedOrOfflineCacheUnlocked() || reward.unlocked() || !IsUserLoggedIn()) return;
    // Inserts only if the item has no entry yet, so isAsked is true just for the first caller, who
    // sends the request.
    const auto [callers, isAsked] = grantsUnderWay.try_emplace(reward.itemID);
    // Stored before the request goes out, since GrantItem can fail at once and call onFailed
    // before it returns.
    callers->second.push_back({std::move(result), std::move(error)});
    if (!isAsked) return;

    const auto onGranted = [this, id = reward.itemID] {
        for (const GrantCaller& caller : TakeGrantCallers(id)) CallIfSet(caller.result);
    };
    const auto onFailed = [this, id = reward.itemID](const GameEnginePlayerAccountErrorExecuteCloudScript& failure) {
        for (const GrantCaller& caller : TakeGrantCallers(id)) CallIfSet(caller.error, failure);
    };
    GrantItem(reward, onGranted, onFailed);
}

// Removes the entry before any callback runs, so a callback that asks for the same item again
// starts a new request and cannot alter the list being walked.
std::vector<GameEnginePlayerAccount::GrantCaller> GameEnginePlayerAccount::TakeGrantCallers(const std::string& itemID) {
    auto entry = grantsUnderWay.extract(itemID);
    return entry ? std::move(entry.mapped()) : std::vector<GrantCaller>{};
}

void GameEnginePlayerAccount::PurchaseItem(const StoreItemPtr& storeItem, OnDone success, OnPurchaseError failure) {
    // Comes before the other checks because FailPurchase reports through the callbacks stored
    // here.
    if (!SetPurchaseCallbacks(std::move(success), std::move(failure))) return;
    if (!storeItem) return FailPurchase(kNotPurchasable);
    PurchaseItemWithVirtualCurrency(*storeItem->itemDefinition, storeItem->prices, storeItem.get());
}

void GameEnginePlayerAccount::PurchaseItem(GameEngineItemDefinition* item, OnDone success, OnPurchaseError failure) {
    if (!SetPurchaseCallbacks(std::move(success), std::move(failure))) return;
    if (!item) return FailPurchase("Item is not purchasable - no fit");
    PurchaseItemWithVirtualCurrency(*item, item->catalogPrices, nullptr);
}

// A second purchase gets its error directly through its own callback, and the pending one stays
// untouched. False means that the caller must stop.
bool GameEnginePlayerAccount::SetPurchaseCallbacks(OnDone success, OnPurchaseError failure) {
    if (pendingPurchase) {
        CallIfSet(failure, FormatError<GameEnginePlayerAccountErrorPurchase>("Another purchase is in progress"));
        return false;
    }
    pendingPurchase = {std::move(success), std::move(failure)};
    return true;
}

void GameEnginePlayerAccount::PurchaseItemWithVirtualCurrency(GameEngineItemDefinition& item,
                                                              const GameEngineStoreItemPrices& prices,
                                                              const GameEngineStoreItem* storeItem) {
    if (!prices.purchaseWithVirtualCurrency) return FailPurchase(kNotPurchasable);
    if (!IsItemFundable(item, prices)) return FailPurchase("Insufficient funds", true);

    // The prices are copied but the item is held by reference, so the item must outlive the
    // request.
    auto onPurchased = [this, &item, prices] {
        // Spending is logged as a negative change: a price of 50 becomes -50.
        GameEngineAnalytics::Instance()->VirtualCurrencyChanged(-prices.purchasePrice, prices.purchaseCurrencyID, &item,
                                                                "", "");
        if (pendingPurchase->success) OnItemPurchased(item);
        // Last, because it empties pendingPurchase, which the line above still reads.
        PerformPurchaseCallback();
    };
    auto onFailed = [this](const BackendError& failure) {
        auto record = FormatError<GameEnginePlayerAccountErrorPurchase>(failure);
        record.insufficientFunds = failure.Error == online::errors::kInsufficientFunds;
        PerformPurchaseCallbackFailed(record);
    };
    Adapter().PurchaseItem(item, prices, storeItem, onPurchased, onFailed);
}

void GameEnginePlayerAccount::FailPurchase(const std::string& text, bool insufficientFunds) {
    auto record = FormatError<GameEnginePlayerAccountErrorPurchase>(text);
    record.insufficientFunds = insufficientFunds;
    PerformPurchaseCallbackFailed(record);
}

// Empties pendingPurchase before the call, so the callback may start the next purchase straight
// away. A purchase must be pending here.
void GameEnginePlayerAccount::PerformPurchaseCallback() {
    CallIfSet(std::exchange(pendingPurchase, {})->success);
}

void GameEnginePlayerAccount::PerformPurchaseCallbackFailed(const GameEnginePlayerAccountErrorPurchase& error) {
    CallIfSet(std::exchange(pendingPurchase, {})->failure, error);
}

void GameEnginePlayerAccount::UpdateUserInventory() {
    Adapter().UpdateUserInvectory();
}

void GameEnginePlayerAccount::ConsumeItem(const ItemInstancePtr& itemInstance, OnDone result, OnError error) {
    Adapter().ConsumeItem(itemInstance, std::move(result), Formatting(std::move(error)));
}

// The old instances are dropped and the profile's put in before the updates that follow, so those
// run on the new inventory.
void GameEnginePlayerAccount::OnUserInventoryChanged() {
    Items::Instance()->RemoveAllInstances();
    Items::Instance()->AddInstances(userProfile->userInventory);
    OnInventoryUpdated();
    UpdateRewards();
    UpdateOffers();
}

}  // namespace fw
