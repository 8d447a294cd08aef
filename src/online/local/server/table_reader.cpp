/*
 * Reads the data files into one ServerTables and checks them on the way, so that a mistake ends
 * the load instead of turning up in a later request. The steps share the tables member, where
 * later ones look up what earlier ones stored. What the game is to see goes through Publish into
 * the title data as JSON text, beside the typed values that the server itself uses.
 */
#include "online/local/server/table_reader.h"

#include <algorithm>

namespace fw::online {
namespace {

constexpr size_t kPiesPerWheel = 12;

std::vector<WheelPie> ReadWheel(const DataValue& wheel) {
    std::vector<WheelPie> pies;
    for (const DataValue& row : wheel.Elements()) {
        // Only coins and cash are allowed, because ClaimFor in the wheel scripts can express no
        // other currency.
        pies.push_back({row["currency"].OneOf<const char*>({{kCoins, kCoins}, {kCash, kCash}}), row.Get<int>("amount"),
                        row.Get<int>("weight")});
        // A pie with no weight would get no lot in the draw, and one with no amount would give the
        // claim [0, 0].
        if (pies.back().amount <= 0 || pies.back().weight <= 0) row.Fail("amount and weight must be positive");
    }
    if (pies.size() != kPiesPerWheel) wheel.Fail("a wheel has 12 pies");
    return pies;
}

Json ForAllPlatforms(const Json& value) {
    return Json::array({Json{{"Platform", "All"}, {"Version", "All"}, {"Value", value}}});
}

}  // namespace

// Moves the tables out, so a reader serves for one call. The order matters: picture addresses and
// the published game version need the title from ReadBuilds, ReadAmounts needs the currencies from
// ReadEconomy, and video rewards and messages need the goods.
ServerTables TableReader::ReadAll() && {
    ReadBuilds();
    ReadService();
    ReadEconomy();
    ReadItems();
    ReadOffers();
    ReadVideoRewards();
    ReadRanks();
    ReadLevels();
    ReadTournaments();
    ReadEvents();
    ReadRivals();
    ReadWheels();
    ReadMessages();
    return std::move(tables);
}

void TableReader::ReadBuilds() {
    const DataValue file = DataValue::Load("build_configurations.json");
    const DataValue common = file["common"];
    const DataValue debug = file["configurations"]["debug"];
    // The debug configuration supplies only its own title id and bucket, and the host domain comes
    // from the service data.
    tables.title = {.gameVersion = common.Get<std::string>("gameVersion"),
                    .titleId = common.Get<std::string>("titleID"),
                    .debugTitleId = debug.Get<std::string>("titleID"),
                    .hostDomain = service.Get<std::string>("hostDomain"),
                    .bucket = common.Get<std::string>("appConfigBucket"),
                    .debugBucket = debug.Get<std::string>("appConfigBucket"),
                    .appConfigVersion = common.Get<std::string>("appConfigVersion")};
}

void TableReader::ReadService() {
    tables.ticketLifetime = TimeSpan::Hours(service.Get<double>("ticketHours"));
    tables.adPacing = {service["interstitials"].Get<int>("firstAfterSeconds"),
                       TimeSpan::Seconds(service["interstitials"].Get<int>("gapSeconds"))};
    tables.standInAvatar = service.Get<std::string>("standInAvatar");
    // Called to enter the picture in hostedPictures; the address it returns is not needed here.
    Host(tables.standInAvatar);
    tables.newsfeedSettings = service["newsfeed"].Raw();
    for (const DataValue& row : service["promotions"].Elements()) {
        tables.promotions.push_back(
            {row.Get<std::string>("name"), row.Get<std::string>("link"), row.Get<std::string>("picture")});
        Host(tables.promotions.back().picture);
    }

    // These entries come first because Publish overwrites: a Version key in the data gives way to
    // the one built below.
    for (const auto& [key, value] : service["titleData"].Members()) Publish(key, value.Raw());
    Publish("Version", {{"MinimumRequiredGameVersion", ForAllPlatforms(service.Get<std::string>("minimumGameVersion"))},
                        {"RecommendedGameVersion", ForAllPlatforms(tables.title.gameVersion)}});
}

void TableReader::ReadEconomy() {
    // Currencies must be in place before challengeReward, since ReadAmounts looks up each code. A
    // row without refill values gets 0, which means it never refills.
    for (const DataValue& row : economy["currencies"].Elements())
        tables.currencies.push_back(
            {row.Get<std::string>("code"), row.Get<int>("start"), row.Get("refillSeconds", 0), row.Get("refillTo", 0)});
    for (const DataValue& store : economy["stores"].Elements()) tables.stores.push_back(store.As<std::string>());
    tables.pendingRewardItem = economy.Get<std::string>("pendingRewardItem");
    tables.challengeReward = ReadAmounts(economy["challengeReward"]);
    // The limit comes from the same object that is published below, so the server and the game
    // work with one number.
    tables.doubleCoinsMaxPot = economy["gameConfiguration"].Get<int>("DoubleCoinsMaxPot");

    Publish("Stores", tables.stores);
    Publish("GameConfiguration", economy["gameConfiguration"].Raw());
}

void TableReader::ReadVideoRewards() {
    Json rewards = Json::array();
    for (const DataValue& row : economy["videoRewards"].Elements()) {
        const auto item = row.Get<std::string>("item");
        const Goods* goods = tables.FindGoods(item);
        // The game may ask for these rewards without paying, so an item that exists but is not
        // grantable is a mistake too.
        if (!goods || !goods->isGrantable) row["item"].Fail("no such item can be granted");
        rewards.push_back({{"MinRank", row.Get<int>("minRank")}, {"Reward", item}, {"Text", ""}});
    }
    Publish("VideoRewards", rewards);
}

void TableReader::ReadWheels() {
    const DataValue file = DataValue::Load("server/wheels.json");
    tables.freeWheel = ReadWheel(file["free"]);
    tables.premiumWheel = ReadWheel(file["premium"]);
}

void TableReader::ReadMessages() {
    const DataValue file = DataValue::Load("server/messages.json");
    for (const DataValue& row : file["messages"].Elements()) {
        if (row.Get<std::string>("Id").empty()) row["Id"].Fail("a message needs an id");
        // Both reward keys are optional, but one that is present must name something in the
        // tables, or the load fails.
        if (row.Has("RewardItem") && !tables.FindGoods(row.Get<std::string>("RewardItem")))
            row["RewardItem"].Fail("no such item");
        if (row.Has("RewardCurrency") && !tables.FindCurrency(row.Get<std::string>("RewardCurrency")))
            row["RewardCurrency"].Fail("no such currency");
        tables.messages.push_back(row.Raw());
    }
    for (const DataValue& row : file["news"].Elements()) {
        const auto date = DateTime::ParseIso8601(row.Get<std::string>("date"));
        if (!date) row["date"].Fail("not a date");
        // Dates are converted to UTC, so that entries written with different offsets compare
        // correctly in the sort below.
        tables.news.push_back({row.Get<std::string>("id"), date->ToUtc(), row["notification"].Raw()});
    }
    // The sort is stable, so news with the same date keep their order in the file.
    std::ranges::stable_sort(tables.news, std::greater(), &News::date);
}

CurrencyAmounts TableReader::ReadAmounts(const DataValue& amounts) const {
    CurrencyAmounts result;
    for (const auto& [code, amount] : amounts.Members()) {
        if (!tables.FindCurrency(code)) amount.Fail("no such currency");
        // An amount of 0 passes and stays in the result as an entry.
        if (amount.As<int>() < 0) amount.Fail("an amount cannot be negative");
        result[code] = amount.As<int>();
    }
    return result;
}

std::string TableReader::Host(const std::string& picture) {
    // This is a set, so hosting a picture that several rows share leaves one entry.
    tables.hostedPictures.insert(picture);
    return tables.PictureUrl(picture);
}

void TableReader::Publish(const std::string& titleDataKey, const Json& value) {
    tables.titleData[titleDataKey] = DumpJson(value);
}

}  // namespace fw::online
