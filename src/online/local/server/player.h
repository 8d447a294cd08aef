#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/local/server/server.h"
#include "online/player_records.h"

namespace fw::online {

/// Something that waits in the inventory for the player to collect it.
struct Reward {
    std::string id;  // names its kind in analytics
    std::string title;
    std::string description;
    CurrencyAmounts amounts;
};

/// One player's possessions, within a transaction.
class Player {
public:
    Player(Transaction& transaction, std::string id, bool playsDebugTitle = false)
        : transaction(transaction), tables(transaction.tables), id(std::move(id)), playsDebugTitle(playsDebugTitle) {}

    Transaction& transaction;
    const ServerTables& tables;
    const std::string id;
    const bool playsDebugTitle;

    DateTime Now() const { return transaction.now; }
    Database& Db() const { return transaction.database; }

    int Balance(const std::string& currency) const;
    void SetBalance(const std::string& currency, int amount);
    void Credit(const CurrencyAmounts& amounts);
    /// Refuses when the balance is too low.
    void Debit(const std::string& currency, int amount);
    /// Adds what the refilling currencies have earned since the last request.
    void Refill();

    int Statistic(const std::string& name) const;
    /// The total stays at or above 0.
    void AddToStatistic(const std::string& name, int change);
    std::vector<StatisticValue> Statistics() const;
    int Rank() const;

    /// Expired instances are left out.
    std::vector<ItemInstance> Instances() const;
    std::optional<ItemInstance> FindInstance(const std::string& instanceId) const;
    std::optional<ItemInstance> FindInstanceOf(const std::string& itemId) const;
    /// Gives the instance its id.
    ItemInstance AddInstance(ItemInstance instance);
    void SetCustomData(const std::string& instanceId, const TextMap& customData);
    void RemoveInstance(const std::string& instanceId);
    UserInventory Inventory() const;

    /// Hands over the goods with their bundle. Unless they are owned for good, the answered instance is already gone.
    ItemInstance Grant(const Goods& goods, int unitPrice = 0);
    void AddReward(const Reward& reward);

    UserData Data() const;
    void SetData(const std::string& key, const std::string& value, DataPermission permission);

    /// What the scripts remember about the player. An absent note is null, and setting null removes one.
    Json Note(const std::string& key) const;
    void SetNote(const std::string& key, const Json& value);
    std::optional<DateTime> DateNote(const std::string& key) const;
    void SetDateNote(const std::string& key, DateTime date);

    void SetBanned(bool banned);
    void RevokeTickets();

private:
    std::optional<DateTime> NextRefill(const std::string& currency) const;
    void WriteBalance(const std::string& currency, int amount, std::optional<DateTime> nextRefill);
};

}  // namespace fw::online
