/*
 * Tells whether a shop page lists a category and whether its button should carry the availability
 * mark. A gift that is due settles the mark at once; otherwise it depends on whether the player
 * can buy something, asked by category for bikes and riders and by store for other pages.
 */
#include "game/menus_race/shop/shop_category_node.h"

#include "game/account/player_account.h"
#include "game/foundation/game_engine_misc.h"
#include "game/menus_front/modes/menu_button_game_mode.h"

namespace fw {

bool ShopCategoryNode::Lists(std::string_view category) const {
    return GameEngineMisc::CommaSeparatedStringMatches(categories, category);
}

bool ShopCategoryNode::HasItemsAvailable() const {
    const auto isDue = [](const GameEngineItemDefinition* gift) { return gift->availableInSeconds() == 0; };
    if (std::ranges::any_of(itemsForAvailableSign, isDue)) return true;
    // These two share a store.
    if (categories == shop_category::kBike || categories == shop_category::kCharacter)
        return MenuButtonGameModeReward::CanPurchaseAnyItemWithCashVirtualCurrency(categories);
    return PlayerAccount::Instance()->CanPurchaseAnyItemWithCashVirtualCurrency(std::vector{storeID});
}

}  // namespace fw
