#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/random.h"
#include "online/local/server/database.h"
#include "online/local/server/server_tables.h"

namespace fw::online {

struct ServerSettings {
    DatabaseSettings database;
    uint64_t seed = 1;
    std::string country = "us";  // where new players are taken to live
};

/// What a request works with. All that it changes is committed together, or not at all.
struct Transaction {
    Database& database;
    const ServerTables& tables;
    const ServerSettings& settings;
    DateTime now;  // when the request was made, in whole seconds

    /// A stream that no earlier request has had. The database counts them, so that a restart repeats none.
    Random NewRandom();
    /// Keeps a record of something that a hosted service would pass on: a mail, a push message, a player event.
    void Record(const std::string& playerId, const std::string& name, const Json& body);
};

/// The backend without its client: tables, database and transactions. For one thread at a time.
class Server {
public:
    Server(std::shared_ptr<const ServerTables> tables, ServerSettings settings);

    /// Opens the database if need be. Whatever `work` throws is passed on, with its changes undone.
    void Transact(DateTime now, const std::function<void(Transaction&)>& work);

private:
    std::shared_ptr<const ServerTables> tables;
    ServerSettings settings;
    std::optional<Database> database;
};

}  // namespace fw::online
