/*
 * Runs each request as one database transaction and gives it the time, the tables, random streams
 * and a journal. Transact opens the database on its first call and keeps it for later ones. The
 * draw counter and the journal live in that same database, so a rollback takes back their changes
 * too.
 */
#include "online/local/server/server.h"

namespace fw::online {
namespace {

constexpr int kJournalLength = 1000;

}  // namespace

Random Transaction::NewRandom() {
    const int64_t draw = database.Value("UPDATE random_draws SET count = count + 1 RETURNING count").Int64();
    // The stream depends only on the seed and the number of the draw.
    return Random(Random(settings.seed).Next() ^ Random(~uint64_t(draw)).Next());
}

void Transaction::Record(const std::string& playerId, const std::string& name, const Json& body) {
    const SqlValue id =
        database.Value("INSERT INTO journal (time, player, name, body) VALUES (?, ?, ?, ?) RETURNING id",
                       {now, playerId, name, DumpJson(body)});
    // When the new id is 1500, rows up to 500 go and ids 501 to 1500 stay.
    database.Run("DELETE FROM journal WHERE id <= ? - ?", {id, kJournalLength});
}

Server::Server(std::shared_ptr<const ServerTables> tables, ServerSettings settings)
    : tables(std::move(tables)), settings(std::move(settings)) {}

void Server::Transact(DateTime now, const std::function<void(Transaction&)>& work) {
    if (!database) database.emplace(settings.database);
    Transaction transaction{*database, *tables, settings, now.ToUtc().WithoutFraction()};
    database->Begin();
    try {
        work(transaction);
        // Commit is inside the try, so a commit that throws is rolled back as well.
        database->Commit();
    } catch (...) {
        database->RollBack();
        throw;
    }
}

}  // namespace fw::online
