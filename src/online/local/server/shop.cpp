/*
 * Lists, sells and uses up goods, and hands out timed offers. Catalog, Store and Purchase share
 * IsListed, so goods hidden from a title cannot be bought there either. Purchase makes all its
 * checks before it debits and grants, so an order that fails one of them leaves the player
 * unchanged. The date of an offer's last appearance is kept in a note on the player, which IsDue
 * reads and GrantDueOffers writes.
 */
#include "online/local/server/shop.h"

#include <algorithm>

#include "online/local/server/refusal.h"

namespace fw::online::shop {
namespace {

constexpr std::string_view kCatalogVersion = "1.0";

void CheckVersion(const std::string& catalogVersion) {
    if (catalogVersion != kCatalogVersion) throw Refusal("CatalogVersion", "There is no such catalog.");
}

void CheckStore(const Player& player, const std::string& storeId) {
    if (std::ranges::count(player.tables.stores, storeId) == 0) throw Refusal(errors::kUnknownStore, "Store not found");
}

const Goods& GoodsForSale(const Player& player, const PurchaseRequest& purchase) {
    if (purchase.storeId) CheckStore(player, *purchase.storeId);
    const Goods* goods = player.tables.FindGoods(purchase.itemId);
    // When the request names no store, value_or compares the goods' store with itself and passes;
    // a named store must be the one that lists the goods.
    if (!goods || !IsListed(player, *goods) || !goods->isForSale ||
        purchase.storeId.value_or(goods->store) != goods->store)
        throw Refusal(errors::kUnknownItem, "That item is not for sale");
    return *goods;
}

std::string OfferedNote(const OfferRule& offer) {
    // The id keeps the dates of different offers apart. If the prefix changed, stored dates would
    // no longer be found and every offer would count as new.
    return "offered " + offer.id;
}

bool IsDue(const Player& player, const OfferRule& offer) {
    if (player.Rank() < offer.minRank || (offer.isDebugOnly && !player.playsDebugTitle)) return false;
    const auto lastOffered = player.DateNote(OfferedNote(offer));
    if (!lastOffered) return true;
    // Without returnsAfter an offer appears only once. With three days, one handed out on day 1 is
    // due again from day 4, but not while the player still has its instance.
    return offer.returnsAfter && player.Now() >= *lastOffered + *offer.returnsAfter && !player.FindInstanceOf(offer.id);
}

}  // namespace

bool IsListed(const Player& player, const Goods& goods) {
    return !goods.isDebugOnly || player.playsDebugTitle;
}

std::vector<CatalogItem> Catalog(const Player& player, const std::string& catalogVersion) {
    CheckVersion(catalogVersion);
    std::vector<CatalogItem> catalog;
    for (const Goods& goods : player.tables.goods)
        if (IsListed(player, goods)) catalog.push_back(goods.entry);
    return catalog;
}

std::vector<StoreEntry> Store(const Player& player, const std::string& storeId, const std::string& catalogVersion) {
    CheckVersion(catalogVersion);
    CheckStore(player, storeId);
    std::vector<StoreEntry> entries;
    for (const Goods& goods : player.tables.goods)
        if (goods.store == storeId && IsListed(player, goods))
            entries.push_back({goods.entry.ItemId, goods.entry.VirtualCurrencyPrices});
    return entries;
}

std::vector<ItemInstance> Purchase(Player& player, const PurchaseRequest& purchase) {
    const Goods& goods = GoodsForSale(player, purchase);
    // Only the first price is accepted, so goods for sale need at least one.
    const auto& [currency, price] = goods.entry.VirtualCurrencyPrices.front();
    if (purchase.currency != currency || purchase.price != price)
        throw Refusal(errors::kWrongPrice, "That is not the price");
    // This stops only goods that leave an instance; the others can be bought again.
    if (player.FindInstanceOf(purchase.itemId)) throw Refusal(errors::kAlreadyOwned, "You already own that");
    if (player.Rank() < goods.minRank)
        throw Refusal(errors::kRankTooLow, fmt::format("You need rank {}", goods.minRank));
    player.Debit(currency, price);
    return {player.Grant(goods, price)};
}

void Consume(Player& player, const std::string& instanceId, int count) {
    if (count != 1) throw Refusal("ConsumeCount", "An item has one use.");
    if (!player.FindInstance(instanceId)) throw Refusal(errors::kUnknownInstance, "You do not own that item");
    player.RemoveInstance(instanceId);
}

void GrantDueOffers(Player& player) {
    for (const OfferRule& offer : player.tables.offers) {
        if (!IsDue(player, offer)) continue;
        player.AddInstance({.ItemId = offer.id, .Expiration = player.Now() + offer.lifetime});
        // Without this date, IsDue would find the offer due again at the next call.
        player.SetDateNote(OfferedNote(offer), player.Now());
    }
}

}  // namespace fw::online::shop
