#pragma once

#include <string_view>

#include "content/items/item_ids.h"
#include "game/items/game_profile.h"

namespace fw::content {

/// Reads the tables, and registers the templates "GameProfile" and "Items" with their pictures. Throws DataError.
///
/// An item's shop card is the template named after the card's class: "ShopItemCharacterBike", "ShopItemChatPack",
/// "ShopItemPurchasableCurrency", "ShopItemPurchasable" or "GameEngineShopItemOffer".
void RegisterItems();

// For the builders of screens and scenes. Neither creates a service.

/// One of `item_ids`.
GameEngineItemDefinition& NamedItem(std::string_view id);
LevelDefinition& TutorialLevel();

}  // namespace fw::content
