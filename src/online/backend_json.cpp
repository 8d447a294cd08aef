#include "online/backend_json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace fw::online {
namespace {

struct WrongShape : std::exception {};

template <class Read>
auto Decode(const Json& value, Read read) -> std::optional<decltype(read(value))> {
    try {
        return read(value);
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const WrongShape&) {
        return std::nullopt;
    }
}

const Json::object_t& Members(const Json& value) {
    return value.get_ref<const Json::object_t&>();
}

template <class Map>
Map ReadMap(const Json& object) {
    Map map;
    for (const auto& [key, value] : Members(object)) value.get_to(map[key]);
    return map;
}

template <class Read>
auto ReadList(const Json& list, Read read) {
    std::vector<decltype(read(list))> elements;
    for (const Json& element : list.get_ref<const Json::array_t&>()) elements.push_back(read(element));
    return elements;
}

template <class List, class Write>
Json WriteList(const List& elements, Write write) {
    Json list = Json::array();
    for (const auto& element : elements) list.push_back(write(element));
    return list;
}

template <class T>
T MemberOrDefault(const Json& object, std::string_view key) {
    if (!object.is_object()) throw WrongShape();
    const Json* member = FindMember(object, key);
    return member ? member->get<T>() : T{};
}

DateTime ReadDate(const Json& value) {
    const auto date = DateTime::ParseIso8601(value.get<std::string>());
    if (!date) throw WrongShape();
    return date->ToUtc();
}

Json WriteInstance(const ItemInstance& instance) {
    Json value = {{"ItemInstanceId", instance.ItemInstanceId}, {"ItemId", instance.ItemId}};
    if (instance.RemainingUses) value["RemainingUses"] = *instance.RemainingUses;
    if (instance.Expiration) value["Expiration"] = instance.Expiration->ToIso8601();
    if (instance.CustomData) value["CustomData"] = *instance.CustomData;
    value["UnitPrice"] = instance.UnitPrice;
    return value;
}

ItemInstance ReadInstance(const Json& value) {
    ItemInstance instance{value.at("ItemInstanceId"), value.at("ItemId")};
    if (const Json* uses = FindMember(value, "RemainingUses")) instance.RemainingUses = uses->get<int>();
    if (const Json* expiration = FindMember(value, "Expiration")) instance.Expiration = ReadDate(*expiration);
    if (const Json* customData = FindMember(value, "CustomData")) instance.CustomData = ReadMap<TextMap>(*customData);
    instance.UnitPrice = MemberOrDefault<int>(value, "UnitPrice");
    return instance;
}

UserInventory ReadInventory(const Json& value) {
    UserInventory inventory{ReadList(value.at("Inventory"), ReadInstance),
                            ReadMap<CurrencyAmounts>(value.at("VirtualCurrency"))};
    if (const Json* times = FindMember(value, "VirtualCurrencyRechargeTimes"))
        for (const auto& [currency, recharge] : Members(*times))
            inventory.VirtualCurrencyRechargeTimes[currency] = {ReadDate(recharge.at("RechargeTime"))};
    return inventory;
}

std::vector<StatisticValue> ReadStatistics(const Json& list) {
    return ReadList(list, [](const Json& value) {
        return StatisticValue{value.at("StatisticName"), value.at("Value")};
    });
}

Json WriteRow(const LeaderboardRow& row) {
    Json value = {
        {"DisplayName", row.displayName}, {"PlayerId", row.playerId}, {"Position", row.position}, {"Value", row.value}};
    if (row.profile)
        value["Profile"] = {{"AvatarUrl", row.profile->avatarUrl},
                            {"CountryCodes", row.profile->countryCodes},
                            {"Statistics", EncodeStatistics(row.profile->statistics)}};
    return value;
}

LeaderboardProfile ReadProfile(const Json& value) {
    LeaderboardProfile profile{MemberOrDefault<std::string>(value, "AvatarUrl"),
                               MemberOrDefault<std::vector<std::string>>(value, "CountryCodes")};
    if (const Json* statistics = FindMember(value, "Statistics")) profile.statistics = ReadStatistics(*statistics);
    return profile;
}

LeaderboardRow ReadRow(const Json& value) {
    LeaderboardRow row{MemberOrDefault<std::string>(value, "DisplayName"), value.at("PlayerId"), value.at("Position"),
                       value.at("Value")};
    if (const Json* profile = FindMember(value, "Profile")) row.profile = ReadProfile(*profile);
    return row;
}

Leaderboard ReadLeaderboard(const Json& value) {
    Leaderboard leaderboard{.version = MemberOrDefault<int>(value, "Version")};
    if (const Json* rows = FindMember(value, "Rows")) leaderboard.rows = ReadList(*rows, ReadRow);
    if (const Json* reset = FindMember(value, "NextReset")) leaderboard.nextReset = ReadDate(*reset);
    return leaderboard;
}

}  // namespace

std::optional<CurrencyAmounts> DecodeAmounts(const Json& value) {
    return Decode(value, ReadMap<CurrencyAmounts>);
}

std::optional<TextMap> DecodeTextMap(const Json& value) {
    return Decode(value, ReadMap<TextMap>);
}

Json EncodeInventory(const UserInventory& inventory) {
    Json rechargeTimes = Json::object();
    for (const auto& [currency, recharge] : inventory.VirtualCurrencyRechargeTimes)
        rechargeTimes[currency]["RechargeTime"] = recharge.RechargeTime.ToIso8601();
    return {{"Inventory", WriteList(inventory.Inventory, WriteInstance)},
            {"VirtualCurrency", inventory.VirtualCurrency},
            {"VirtualCurrencyRechargeTimes", rechargeTimes}};
}

std::optional<UserInventory> DecodeInventory(const Json& value) {
    return Decode(value, ReadInventory);
}

Json EncodeStatistics(const std::vector<StatisticValue>& statistics) {
    return WriteList(statistics, [](const StatisticValue& statistic) {
        return Json{{"StatisticName", statistic.StatisticName}, {"Value", statistic.Value}};
    });
}

std::optional<std::vector<StatisticValue>> DecodeStatistics(const Json& value) {
    return Decode(value, ReadStatistics);
}

Json EncodeLeaderboard(const Leaderboard& leaderboard) {
    Json value = {{"Rows", WriteList(leaderboard.rows, WriteRow)}, {"Version", leaderboard.version}};
    if (leaderboard.nextReset) value["NextReset"] = leaderboard.nextReset->ToIso8601();
    return value;
}

std::optional<Leaderboard> DecodeLeaderboard(const Json& value) {
    return Decode(value, ReadLeaderboard);
}

}  // namespace fw::online
