#pragma once

#include "game/items/game_engine_item_definition.h"

namespace fw {

/// The base of the game's own items, which the catalog may keep for players of a certain rank.
class ItemDefinition : public GameEngineItemDefinition {
public:
    bool CanPurchasableWithVirtualCurrency(Prices prices, const CurrencyCodes* virtualCurrencies) const override;
    /// Whether the catalog's "Rank" is above the player's.
    bool IsAbovePlayerRank() const;
};

}  // namespace fw
