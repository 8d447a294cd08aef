/*
 * Decides which entries of a store are shown by setting their visible flags. UpdateShopVisibility
 * goes through the store in order and handles only bikes and money packs. A full page shows them,
 * while a reduced one tests bikes against the selected bike and packs against the price or,
 * without a price, their kind.
 */
#include "game/menus_race/shop/shop_visibility.h"

#include "engine/core/lookup.h"
#include "game/account/player_account.h"
#include "game/foundation/game_extensions.h"
#include "game/items/game_profile.h"
#include "game/menus_race/shop/shop_category_node.h"

namespace fw {
namespace {

constexpr size_t kMostReducedPacks = 3;

/// The currency of a pack; null for anything else.
const char* CurrencyOf(const GameEngineItemDefinition& item) {
    // Compares only the start, so a longer category name that begins with "Coins" counts too.
    if (item.itemCategory.starts_with(shop_category::kCoins)) return currency::kCoins;
    return item.itemCategory.starts_with(shop_category::kCash) ? currency::kCash : nullptr;
}

bool IsWithinReach(const BikeDefinition& bike) {
    const GameProfile& profile = *GameProfile::Instance();
    const int selected = profile.GetBikeIndex(PlayerAccount::Instance()->GetPlayerData(player_data::kSelectedBike));
    // The selected bike's own number still passes; lower numbers and locked bikes do not.
    return !bike.IsLocked() && bike.bikeNo >= profile.bikeDefinitions.at(size_t(selected))->bikeNo;
}

bool HelpsWhenOutOfMoney(const GameEngineItemDefinition& pack) {
    if (pack.itemCategory.starts_with(shop_category::kCash) || pack.itemType == ItemType::VideoWatch) return true;
    const Json* mark = FindMember(pack.itemCustomStoreData, "ShowWhenOutOfCoins");
    return pack.itemType == ItemType::Purchasable && mark && TextForm(*mark) == "1";
}

bool WouldPay(const GameEngineItemDefinition& pack, int price) {
    const char* code = CurrencyOf(pack);
    // The code must not be null, which the caller ensures by skipping items without a currency. A
    // missing amount counts as 0. With a balance of 300 and a price of 1000, a pack of 700 passes
    // and one of 600 does not.
    const int* amount = FindValue(pack.bundledVirtualCurrencies, code);
    const int64_t balance = PlayerAccount::Instance()->GetVirtualCurrencyBalance(code);
    return pack.itemType == ItemType::Purchasable && balance + (amount ? *amount : 0) >= price;
}

}  // namespace

void UpdateShopVisibility(GameEngineStore& store, bool showReducedShop, int requiredPrice) {
    for (size_t place = 0; place < store.storeItems.size(); ++place) {
        GameEngineStoreItem& entry = *store.storeItems[place];
        const GameEngineItemDefinition& item = *entry.itemDefinition;
        const bool isBike = item.itemCategory == shop_category::kBike;
        // Other items keep the flag they had.
        if (!isBike && !CurrencyOf(item)) continue;

        if (!showReducedShop) {
            entry.visible = true;
        } else if (isBike) {
            entry.visible = IsWithinReach(dynamic_cast<const BikeDefinition&>(item));
        } else if (requiredPrice < 1) {
            entry.visible = HelpsWhenOutOfMoney(item);
        } else {
            entry.visible = WouldPay(item, requiredPrice);
            // Each pack that would pay hides the entry three places before it. If all six packs of
            // a store would pay, places 3, 4 and 5 stay.
            if (entry.visible && place >= kMostReducedPacks)
                store.storeItems[place - kMostReducedPacks]->visible = false;
        }
        // Comes after the other rules so that it can overrule them, but only to hide: a value of
        // true does not bring an entry back.
        if (GameEngineDictionaryExtensions::TryGetValue<bool>(entry.customData, "Visible") == false)
            entry.visible = false;
    }
}

}  // namespace fw
