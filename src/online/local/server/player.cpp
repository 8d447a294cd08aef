/*
 * Reads and writes what one player owns, as database rows that carry the player's id. Nothing is
 * cached: getters query the database each time, so a change by one method is seen by the next, and
 * the surrounding transaction decides whether it lasts. Balances are written together with the
 * time of their next refill, which Refill later settles. Goods and rewards both become item
 * instances, while notes hold small JSON values for other parts of the server.
 */
#include "online/local/server/player.h"

#include <algorithm>

#include "online/backend_json.h"
#include "online/local/server/refusal.h"

namespace fw::online {
namespace {

// Adds in 64 bits, so two ints cannot overflow, then clamps: 2147483000 + 1000 gives 2147483647,
// and 5 - 8 gives 0.
int SaturatingSum(int64_t a, int64_t b) {
    return int(std::clamp<int64_t>(a + b, 0, INT32_MAX));
}

// No custom data becomes a null cell, which keeps it distinct from an empty map.
std::optional<std::string> CustomDataText(const std::optional<TextMap>& customData) {
    if (!customData) return std::nullopt;
    return DumpJson(Json(*customData));
}

// Returns a copy, because callers pass in a temporary list.
template <class Matches>
std::optional<ItemInstance> FirstOf(const std::vector<ItemInstance>& instances, Matches matches) {
    const auto instance = std::ranges::find_if(instances, matches);
    if (instance == instances.end()) return std::nullopt;
    return *instance;
}

}  // namespace

// A currency without a row reads as 0.
int Player::Balance(const std::string& currency) const {
    return Db().Value("SELECT amount FROM balances WHERE player = ? AND currency = ?", {id, currency}).Int();
}

void Player::SetBalance(const std::string& currency, int amount) {
    const CurrencyRule* rule = tables.FindCurrency(currency);
    if (!rule) throw Refusal("Currency", "There is no such currency.");
    std::optional<DateTime> nextRefill;
    // A refill already under way keeps its time, so spending again does not delay it. With a limit
    // of 5 and 600 seconds, going from 5 to 4 at 12:00 sets 12:10, and going to 3 at 12:05 leaves
    // it there. At or above the limit the time is cleared.
    if (rule->refillSeconds > 0 && amount < rule->refillTo)
        nextRefill = NextRefill(currency).value_or(Now() + TimeSpan::Seconds(rule->refillSeconds));
    WriteBalance(currency, amount, nextRefill);
}

void Player::Credit(const CurrencyAmounts& amounts) {
    // An unknown currency throws after the ones before it have been written, so the caller then
    // has to roll back.
    for (const auto& [currency, amount] : amounts) SetBalance(currency, SaturatingSum(Balance(currency), amount));
}

void Player::Debit(const std::string& currency, int amount) {
    // Without this check a negative amount would pass the test below and raise the balance.
    if (amount < 0) throw Refusal("Amount", "An amount cannot be negative.");
    const int balance = Balance(currency);
    if (balance < amount) throw Refusal(errors::kInsufficientFunds, "Insufficient funds");
    SetBalance(currency, balance - amount);
}

void Player::Refill() {
    // Full balances have a null time, which this comparison does not match.
    for (const SqlRow& row : Db().Run(
             "SELECT currency, amount, next_refill FROM balances WHERE player = ? AND next_refill <= ?", {id, Now()})) {
        const CurrencyRule* rule = tables.FindCurrency(row[0].Text());
        // Covers a currency that has left the tables or no longer refills, and keeps the division
        // below from dividing by 0.
        if (!rule || rule->refillSeconds <= 0) continue;
        // The 1 is the refill that fell due at the stored time. With 600 seconds, due at 12:00 and
        // now 12:25, it is 1 + 1500 / 600 = 3 refills. The next is set for 12:00 + 1800 seconds =
        // 12:30, counted from the stored time so that the 5 minutes already waited are not lost.
        const int64_t refills = 1 + (Now() - row[2].Date()).WholeSeconds() / rule->refillSeconds;
        const int amount = SaturatingSum(row[1].Int(), refills);
        if (amount >= rule->refillTo)
            WriteBalance(rule->code, rule->refillTo, std::nullopt);
        else
            WriteBalance(rule->code, amount, row[2].Date() + TimeSpan::Seconds(double(refills * rule->refillSeconds)));
    }
}

std::optional<DateTime> Player::NextRefill(const std::string& currency) const {
    const SqlValue time =
        Db().Value("SELECT next_refill FROM balances WHERE player = ? AND currency = ?", {id, currency});
    if (time.IsNull()) return std::nullopt;
    return time.Date();
}

// Replaces the whole row, so the refill time has to be passed every time; leaving it null stops
// the refilling.
void Player::WriteBalance(const std::string& currency, int amount, std::optional<DateTime> nextRefill) {
    Db().Run("REPLACE INTO balances VALUES (?, ?, ?, ?)", {id, currency, amount, nextRefill});
}

int Player::Statistic(const std::string& name) const {
    return Db().Value("SELECT value FROM statistics WHERE player = ? AND name = ?", {id, name}).Int();
}

void Player::AddToStatistic(const std::string& name, int change) {
    Db().Run("REPLACE INTO statistics VALUES (?, ?, ?)", {id, name, SaturatingSum(Statistic(name), change)});
}

std::vector<StatisticValue> Player::Statistics() const {
    std::vector<StatisticValue> statistics;
    for (const SqlRow& row : Db().Run("SELECT name, value FROM statistics WHERE player = ? ORDER BY name", {id}))
        statistics.push_back({row[0].Text(), row[1].Int()});
    return statistics;
}

// Worked out from XP at each call, so it cannot fall out of step with it.
int Player::Rank() const {
    return tables.RankOf(Statistic("XP"));
}

std::vector<ItemInstance> Player::Instances() const {
    std::vector<ItemInstance> instances;
    // An instance that expires at this very second is already out. The order by id puts the oldest
    // first, so FindInstanceOf picks the oldest of several.
    for (const SqlRow& row : Db().Run("SELECT id, item, unit_price, expires, custom_data FROM instances "
                                      "WHERE player = ? AND (expires IS NULL OR expires > ?) ORDER BY id",
                                      {id, Now()})) {
        ItemInstance instance{std::to_string(row[0].Int64()), row[1].Text()};
        instance.UnitPrice = row[2].Int();
        if (!row[3].IsNull()) instance.Expiration = row[3].Date();
        if (!row[4].IsNull()) instance.CustomData = DecodeTextMap(Json::parse(row[4].Text()));
        instances.push_back(std::move(instance));
    }
    return instances;
}

// Searches the filtered list, so an expired instance or another player's is not found.
std::optional<ItemInstance> Player::FindInstance(const std::string& instanceId) const {
    return FirstOf(Instances(), [&](const ItemInstance& instance) { return instance.ItemInstanceId == instanceId; });
}

std::optional<ItemInstance> Player::FindInstanceOf(const std::string& itemId) const {
    return FirstOf(Instances(), [&](const ItemInstance& instance) { return instance.ItemId == itemId; });
}

ItemInstance Player::AddInstance(ItemInstance instance) {
    // Reading only hides expired instances; this is where they are deleted.
    Db().Run("DELETE FROM instances WHERE player = ? AND expires <= ?", {id, Now()});
    const SqlValue instanceId = Db().Value(
        "INSERT INTO instances (player, item, expires, custom_data, unit_price) VALUES (?, ?, ?, ?, ?) RETURNING id",
        {id, instance.ItemId, instance.Expiration, CustomDataText(instance.CustomData), instance.UnitPrice});
    instance.ItemInstanceId = std::to_string(instanceId.Int64());
    return instance;
}

void Player::SetCustomData(const std::string& instanceId, const TextMap& customData) {
    // The id comes as text, which SQLite converts to compare it with the integer column. The
    // player condition keeps one player from changing another's instance.
    Db().Run("UPDATE instances SET custom_data = ? WHERE player = ? AND id = ?",
             {CustomDataText(customData), id, instanceId});
}

void Player::RemoveInstance(const std::string& instanceId) {
    Db().Run("DELETE FROM instances WHERE player = ? AND id = ?", {id, instanceId});
}

UserInventory Player::Inventory() const {
    UserInventory inventory{Instances()};
    // Goes through the currencies of the tables, not the stored rows, so one the player never held
    // is listed with 0. A refilling currency that is full shows a time one whole interval from
    // now.
    for (const CurrencyRule& rule : tables.currencies) {
        inventory.VirtualCurrency[rule.code] = Balance(rule.code);
        if (rule.refillSeconds > 0)
            inventory.VirtualCurrencyRechargeTimes[rule.code] = {
                NextRefill(rule.code).value_or(Now() + TimeSpan::Seconds(rule.refillSeconds))};
    }
    return inventory;
}

ItemInstance Player::Grant(const Goods& goods, int unitPrice) {
    // Even goods that are used up at once are inserted first, because the insert supplies the id
    // for the answer.
    ItemInstance instance = AddInstance({.ItemId = goods.entry.ItemId, .UnitPrice = unitPrice});
    if (goods.entry.Bundle) Credit(goods.entry.Bundle->BundledVirtualCurrencies);
    if (!goods.isOwnedOnce) RemoveInstance(instance.ItemInstanceId);
    return instance;
}

// Changes no balance: the amounts only travel in the custom data of an instance that does not
// expire.
void Player::AddReward(const Reward& reward) {
    // The game splices these values into one object, so each is a JSON text of its own.
    AddInstance({.ItemId = tables.pendingRewardItem,
                 .CustomData = TextMap{{"Id", DumpJson(reward.id)},
                                       {"Title", DumpJson(reward.title)},
                                       {"Description", DumpJson(reward.description)},
                                       {"Button", DumpJson("COLLECT")},
                                       {"Currency", DumpJson(reward.amounts)},
                                       {"Items", "[]"}}});
}

UserData Player::Data() const {
    UserData data;
    for (const SqlRow& row :
         Db().Run("SELECT key, value, updated, public FROM user_data WHERE player = ? ORDER BY key", {id}))
        data[row[0].Text()] = {row[1].Text(), row[2].Date(),
                               row[3].Int() ? DataPermission::Public : DataPermission::Private};
    return data;
}

void Player::SetData(const std::string& key, const std::string& value, DataPermission permission) {
    // The permission is stored as 1 or 0, the form that Data reads back.
    Db().Run("REPLACE INTO user_data VALUES (?, ?, ?, ?, ?)",
             {id, key, value, Now(), permission == DataPermission::Public});
}

Json Player::Note(const std::string& key) const {
    const SqlValue text = Db().Value("SELECT json FROM notes WHERE player = ? AND key = ?", {id, key});
    return text.IsNull() ? Json() : Json::parse(text.Text());
}

void Player::SetNote(const std::string& key, const Json& value) {
    // Null is never stored, so a null from Note means that there is no such row.
    if (value.is_null())
        Db().Run("DELETE FROM notes WHERE player = ? AND key = ?", {id, key});
    else
        Db().Run("REPLACE INTO notes VALUES (?, ?, ?)", {id, key, DumpJson(value)});
}

std::optional<DateTime> Player::DateNote(const std::string& key) const {
    const Json seconds = Note(key);
    if (seconds.is_null()) return std::nullopt;
    return DateTime::FromUnixSeconds(seconds.get<int64_t>());
}

void Player::SetDateNote(const std::string& key, DateTime date) {
    SetNote(key, date.UnixSeconds());
}

// Sets only the flag; tickets already issued remain until RevokeTickets deletes them.
void Player::SetBanned(bool banned) {
    Db().Run("UPDATE accounts SET banned = ? WHERE id = ?", {banned, id});
}

void Player::RevokeTickets() {
    Db().Run("DELETE FROM tickets WHERE player = ?", {id});
}

}  // namespace fw::online
