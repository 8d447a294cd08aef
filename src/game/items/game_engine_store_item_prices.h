#pragma once

#include <string>

#include "online/economy_records.h"

namespace fw {

/// The codes of the virtual currencies.
namespace currency {
inline constexpr const char* kCoins = "CN";
inline constexpr const char* kCash = "CA";
inline constexpr const char* kFreeSpins = "SF";
inline constexpr const char* kPremiumSpins = "SP";
}  // namespace currency

/// What an item costs in the catalog or in one store.
struct GameEngineStoreItemPrices {
    bool purchaseWithVirtualCurrency = false;
    std::string purchaseCurrencyID;
    bool purchaseAble = false;
    int purchasePrice = 0;

    void Reset() { *this = {}; }
    /// The last currency wins; none changes nothing.
    void SetFromVirtualCurrencyPrices(const online::CurrencyAmounts& prices);
    void SetFromCatalogItem(const online::CatalogItem& catalogItem);
};

}  // namespace fw
