#include "game/items/game_engine_store_item_prices.h"

namespace fw {

void GameEngineStoreItemPrices::SetFromVirtualCurrencyPrices(const online::CurrencyAmounts& prices) {
    if (prices.empty()) return;
    purchaseWithVirtualCurrency = true;
    purchaseCurrencyID = prices.back().first;
    purchaseAble = true;
    purchasePrice = prices.back().second;
}

void GameEngineStoreItemPrices::SetFromCatalogItem(const online::CatalogItem& catalogItem) {
    SetFromVirtualCurrencyPrices(catalogItem.VirtualCurrencyPrices);
}

}  // namespace fw
