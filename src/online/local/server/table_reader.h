#pragma once

#include "engine/core/data_file.h"
#include "online/local/server/server_tables.h"

namespace fw::online {

/// Derives the server's tables from the game's files and its own. Each step relies on the earlier ones.
class TableReader {
public:
    ServerTables ReadAll() &&;

private:
    void ReadBuilds();
    void ReadService();
    void ReadEconomy();
    void ReadVideoRewards();
    void ReadWheels();
    void ReadMessages();

    void ReadItems();
    Goods ReadItem(const DataValue& row) const;
    void ReadOffers();
    void AddGoods(Goods goods, const DataValue& row);

    void ReadRanks();
    void ReadLevels();
    void ReadTournaments();
    Json AddTournament(BoardRule board, const DataValue& row);
    void ReadEvents();
    Json AddEvent(const DataValue& row, const DataValue& collection, Rhythm rhythm);
    void ReadRivals();

    CurrencyAmounts ReadAmounts(const DataValue& amounts) const;
    /// Has the configuration host serve the picture, and answers its address.
    std::string Host(const std::string& picture);
    void Publish(const std::string& titleDataKey, const Json& value);

    ServerTables tables;
    const DataValue economy = DataValue::Load("economy.json");
    const DataValue service = DataValue::Load("server/service.json");
    const DataValue tournaments = DataValue::Load("server/tournaments.json");
    std::vector<std::string> levelKeys;  // beside tables.levels
};

}  // namespace fw::online
