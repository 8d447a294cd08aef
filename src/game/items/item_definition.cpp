#include "game/items/item_definition.h"

#include "game/account/player_account.h"

namespace fw {

bool ItemDefinition::CanPurchasableWithVirtualCurrency(Prices prices, const CurrencyCodes* virtualCurrencies) const {
    return GameEngineItemDefinition::CanPurchasableWithVirtualCurrency(prices, virtualCurrencies) &&
           !IsAbovePlayerRank();
}

bool ItemDefinition::IsAbovePlayerRank() const {
    const std::optional<int> requiredRank = CustomInt("Rank");
    return requiredRank && PlayerAccount::Instance()->userProfile->rank() < *requiredRank;
}

}  // namespace fw
