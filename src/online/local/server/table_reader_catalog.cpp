/*
 * Fills tables.goods from the bikes, riders, extras, rewards and chat packs, and from the server's
 * offers. A row becomes a Goods in ReadItem, or in ReadOffers if it is an offer, and both paths
 * end in AddGoods, which keeps ids unique over the whole list. tables.stores and
 * tables.pendingRewardItem must be filled before ReadItems runs, because rows are checked against
 * the first and the second is looked up at its end.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "online/local/server/table_reader.h"

namespace fw::online {
namespace {

// An item of one of these types is grantable whatever its category. The comparison is exact, case
// included.
constexpr std::string_view kGrantableTypes[] = {"Rewardable",  "VideoWatch", "FacebookLike",
                                                "TwitterLike", "RateApp",    "FacebookAccount"};

/// The game reads numbers in custom data as texts.
std::string CustomDataOf(const DataValue& row) {
    // The row's own customData is the base, so its rank and attributes replace entries of the same
    // name. A row with only rank 5 gives {"Rank":"5"}.
    Json data = row.Has("customData") ? row["customData"].Raw() : Json::object();
    if (row.Has("rank")) data["Rank"] = std::to_string(row.Get<int>("rank"));
    if (row.Has("attributes"))
        for (const auto& [name, value] : row["attributes"].Members())
            data["Attributes"][name] = {{"Value", FormatReal(value.As<float>())}, {"Display", "True"}};
    return data.empty() ? "" : DumpJson(data);
}

}  // namespace

void TableReader::ReadItems() {
    const DataValue items = DataValue::Load("items.json");
    for (const DataValue& list : {DataValue::Load("bikes.json")["bikes"], DataValue::Load("riders.json")["riders"],
                                  items["extras"], items["rewards"], DataValue::Load("chat_packs.json")["packs"]})
        for (const DataValue& row : list.Elements()) AddGoods(ReadItem(row), row);
    // Checked after the loop because the item may stand in any of the lists.
    if (!tables.FindGoods(tables.pendingRewardItem)) economy["pendingRewardItem"].Fail("no such item");
}

Goods TableReader::ReadItem(const DataValue& row) const {
    const auto category = row.Get<std::string>("category");
    const auto type = row.Get<std::string>("type");
    // Being for sale takes both a store and a type that can be bought, so a Purchasable row
    // without a store is kept but not sold. Being grantable does not depend on the store.
    Goods goods{.entry = {.ItemId = row.Get<std::string>("id"),
                          .DisplayName = row.Get<std::string>("name"),
                          .Description = row.Get<std::string>("description", ""),
                          .CustomData = CustomDataOf(row),
                          .Tags = {category}},
                .store = row.Get<std::string>("store", ""),
                .minRank = row.Get("rank", 0),
                .isOwnedOnce = row.Get("once", false),
                .isForSale = row.Has("store") && (type == "Purchasable" || type == "RechargeGrantable"),
                .isGrantable = category == "Character" || std::ranges::count(kGrantableTypes, type) > 0,
                .isDebugOnly = row.Get("debugOnly", false)};
    if (row.Has("bundle")) goods.entry.Bundle = {{}, ReadAmounts(row["bundle"])};
    // The price is read only for an item with a store. It must then name exactly one currency:
    // none fails as well as two.
    if (!goods.store.empty()) {
        if (std::ranges::count(tables.stores, goods.store) == 0) row["store"].Fail("no such store");
        goods.entry.VirtualCurrencyPrices = ReadAmounts(row["price"]);
        if (goods.entry.VirtualCurrencyPrices.size() != 1) row["price"].Fail("a price is in one currency");
    }
    return goods;
}

void TableReader::ReadOffers() {
    const DataValue file = DataValue::Load("server/offers.json");
    for (const DataValue& row : file["offers"].Elements()) {
        // Optional keys have defaults, so a misspelled one would go unnoticed without this list. A
        // new key must be added here too.
        row.AllowOnly({"id", "name", "description", "icon", "color", "contents", "minRank", "hours",
                       "returnsAfterHours", "needsVisit", "debugOnly", "customData"});
        // Hours may be fractional: 1.5 gives a lifetime of 90 minutes.
        OfferRule offer{.id = row.Get<std::string>("id"),
                        .minRank = row.Get<int>("minRank"),
                        .lifetime = TimeSpan::Hours(row.Get<double>("hours")),
                        .needsVisit = row.Get("needsVisit", false),
                        .isDebugOnly = row.Get("debugOnly", false)};
        if (row.Has("returnsAfterHours")) offer.returnsAfter = TimeSpan::Hours(row.Get<double>("returnsAfterHours"));

        // Later layers win: the file's shared data, then the two pictures, then the row's own
        // data. The merge is shallow, so a nested object in the row replaces the shared one whole.
        Json customData = file["customData"].Raw();
        customData["URLImage"] = Host("offers/" + offer.id);
        customData["URLButtonImage"] = Host("offers/" + offer.id + "_button");
        if (row.Has("customData")) customData.update(row["customData"].Raw());

        AddGoods({.entry = {.ItemId = offer.id,
                            .ItemClass = "GameEngineOfferItem",
                            .DisplayName = row.Get<std::string>("name"),
                            .Description = row.Get<std::string>("description"),
                            .CustomData = DumpJson(customData),
                            .Container = CatalogContainer{{}, ReadAmounts(row["contents"])}},
                  .isDebugOnly = offer.isDebugOnly},
                 row);
        // The move comes last because the catalog entry above still reads the offer's id and flag.
        // That id joins the rule to its entry in tables.goods.
        tables.offers.push_back(std::move(offer));
    }
}

void TableReader::AddGoods(Goods goods, const DataValue& row) {
    if (tables.FindGoods(goods.entry.ItemId)) row["id"].Fail("another item has this id");
    tables.goods.push_back(std::move(goods));
}

}  // namespace fw::online
