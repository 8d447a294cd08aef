#pragma once

#include <string>
#include <vector>

#include "online/local/server/player.h"

namespace fw::online::shop {

/// Whether the goods exist for the title that the player plays.
bool IsListed(const Player& player, const Goods& goods);

std::vector<CatalogItem> Catalog(const Player& player, const std::string& catalogVersion);
std::vector<StoreEntry> Store(const Player& player, const std::string& storeId, const std::string& catalogVersion);
std::vector<ItemInstance> Purchase(Player& player, const PurchaseRequest& purchase);
/// Nothing here stacks, so an instance has one use.
void Consume(Player& player, const std::string& instanceId, int count);
/// Hands out the offers whose time has come.
void GrantDueOffers(Player& player);

}  // namespace fw::online::shop
