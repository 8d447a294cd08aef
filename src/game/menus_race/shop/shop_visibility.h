#pragma once

namespace fw {

struct GameEngineStore;

/// Decides which of a store's bikes and packs get a card. The full shop has all that their custom data allows. A
/// reduced one keeps the bikes that the player could move up to, and at most three packs that would pay
/// `requiredPrice`.
void UpdateShopVisibility(GameEngineStore& store, bool showReducedShop, int requiredPrice);

}  // namespace fw
