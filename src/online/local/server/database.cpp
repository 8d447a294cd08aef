/*
 * Wraps one SQLite connection and turns the answers to statements into rows of typed values.
 * Construction opens the file, checks it, sets how it is written and makes the tables where they
 * are missing. Run does the binding and reading, and Value and Any are short forms of it.
 * Transactions are left to the caller, who pairs Begin with Commit or RollBack.
 */
#include "online/local/server/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "online/local/server/refusal.h"

namespace fw::online {
namespace {

// Written to the file's user_version along with the tables. SQLite gives a new file 0, so this has
// to stay above 0.
constexpr int kSchemaVersion = 1;
/// How long to wait for another running game that shares the file.
constexpr int kBusyTimeoutMs = 10'000;

// AUTOINCREMENT keeps the id of a deleted instance from being given out again. The partial index
// holds only scores that are still to be paid, so the search for due prizes does not slow down as
// old periods pile up. The random_draws table starts with its one row, so it can be updated
// without a check.
constexpr const char* kSchema = R"sql(
CREATE TABLE accounts (
    id TEXT PRIMARY KEY,
    user_name TEXT UNIQUE COLLATE NOCASE,
    email TEXT UNIQUE COLLATE NOCASE,
    password_hash TEXT,
    display_name TEXT,
    avatar_url TEXT,
    push_token TEXT,
    banned INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;
CREATE TABLE identities (
    kind TEXT, id TEXT, player TEXT NOT NULL, name TEXT,
    PRIMARY KEY (kind, id)
) WITHOUT ROWID;
CREATE TABLE tickets (
    hash TEXT PRIMARY KEY, player TEXT NOT NULL, title TEXT NOT NULL, expires INTEGER NOT NULL
) WITHOUT ROWID;
CREATE TABLE used_codes (hash TEXT PRIMARY KEY) WITHOUT ROWID;
CREATE TABLE balances (
    player TEXT, currency TEXT, amount INTEGER NOT NULL CHECK (amount >= 0), next_refill INTEGER,
    PRIMARY KEY (player, currency)
) WITHOUT ROWID;
CREATE TABLE statistics (player TEXT, name TEXT, value INTEGER NOT NULL, PRIMARY KEY (player, name)) WITHOUT ROWID;
CREATE TABLE user_data (
    player TEXT, key TEXT, value TEXT NOT NULL, updated INTEGER NOT NULL, public INTEGER NOT NULL,
    PRIMARY KEY (player, key)
) WITHOUT ROWID;
CREATE TABLE notes (player TEXT, key TEXT, json TEXT NOT NULL, PRIMARY KEY (player, key)) WITHOUT ROWID;
CREATE TABLE instances (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player TEXT NOT NULL, item TEXT NOT NULL, expires INTEGER, custom_data TEXT, unit_price INTEGER NOT NULL
);
CREATE TABLE friends (player TEXT, friend TEXT, UNIQUE (player, friend));
CREATE TABLE scores (
    board TEXT, period INTEGER, player TEXT, value INTEGER NOT NULL, reached INTEGER NOT NULL,
    pays_at INTEGER,
    PRIMARY KEY (board, period, player)
) WITHOUT ROWID;
CREATE INDEX unpaid_scores ON scores (player, pays_at) WHERE pays_at IS NOT NULL;
CREATE TABLE journal (
    id INTEGER PRIMARY KEY, time INTEGER NOT NULL, player TEXT NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL
);
CREATE TABLE random_draws (count INTEGER NOT NULL);
INSERT INTO random_draws VALUES (0);
)sql";

Refusal Damaged() {
    return {errors::kStorageFailed, "The saved accounts are damaged. The file was left as it is."};
}

// Null stays distinct from 0 and from empty text. Whatever is neither null nor an integer is read
// as text.
SqlValue ReadCell(const SQLite::Column& column) {
    if (column.isNull()) return {};
    return column.isInteger() ? SqlValue(int64_t(column.getInt64())) : SqlValue(column.getString());
}

/// Makes the file, and its folder, where they are missing; an empty path keeps the store in memory.
std::unique_ptr<SQLite::Database> Open(const std::filesystem::path& file) {
    // A bare file name has no parent, and neither has the empty path, so there is no folder to
    // make for them.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    return std::make_unique<SQLite::Database>(file.empty() ? ":memory:" : file.string(),
                                              SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs);
}

}  // namespace

Database::Database(const DatabaseSettings& settings) : connection(Open(settings.file)) {
    // Has to come first, because changing the journal mode and making tables both write to the
    // file, and a refused one must stay as it was.
    CheckExistingFile();
    connection->exec(settings.survivesPowerCut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // This can fail while another game is making the same file; the older kind of journal is as safe.
    connection->tryExec("PRAGMA journal_mode = WAL");
    CreateTables();
}

// Defined here because the header only declares SQLite::Database, and the unique_ptr needs the
// full type to delete it.
Database::~Database() = default;

void Database::CheckExistingFile() {
    try {
        // SQLite does not read the file on opening it, so this first query is where a file of
        // another kind shows itself.
        const SqlRow header =
            Run("SELECT user_version, (SELECT count(*) FROM sqlite_schema) FROM pragma_user_version")[0];
        const int version = header[0].Int();
        if (version > kSchemaVersion)
            throw Refusal(errors::kStorageFailed, "The saved accounts come from a newer version of the game.");
        // A new file has version 0 and no tables, and passes. Version 0 with tables means that
        // another program made them.
        const bool isForeign = version == 0 && header[1].Int() > 0;
        if (isForeign || Value("PRAGMA quick_check(1)").Text() != "ok") throw Damaged();
    } catch (const SQLite::Exception& exception) {
        // Other errors, such as a file that stays locked, are passed on as they are, so that they
        // are not reported as damage.
        if (exception.getErrorCode() == SQLITE_NOTADB || exception.getErrorCode() == SQLITE_CORRUPT) throw Damaged();
        throw;
    }
}

void Database::CreateTables() {
    Begin();
    // The version is read again under the write lock, since another game may have made the tables
    // after the check above. Tables and version are committed together, so a file cannot end up
    // with one and not the other.
    if (Value("PRAGMA user_version").Int() == 0) {
        connection->exec(kSchema);
        connection->exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
    }
    Commit();
}

// Copies all rows out before it returns, so a caller may run further statements, even on the same
// table, while looping over the answer.
std::vector<SqlRow> Database::Run(const char* statement, std::initializer_list<SqlValue> parameters) {
    SQLite::Statement query(*connection, statement);
    int index = 0;
    for (const SqlValue& parameter : parameters) {
        // SQLite counts parameters from 1. A null is not bound, which SQLite treats as NULL, but
        // it still uses up its number.
        ++index;
        if (const auto* number = std::get_if<int64_t>(&parameter.value)) query.bind(index, *number);
        if (const auto* text = std::get_if<std::string>(&parameter.value)) query.bind(index, *text);
    }

    std::vector<SqlRow> rows;
    while (query.executeStep()) {
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < query.getColumnCount(); ++column)
            row.push_back(ReadCell(query.getColumn(column)));
    }
    return rows;
}

// A null cell and a missing row look alike here; Any tells them apart.
SqlValue Database::Value(const char* statement, std::initializer_list<SqlValue> parameters) {
    const std::vector<SqlRow> rows = Run(statement, parameters);
    return rows.empty() ? SqlValue() : rows[0][0];
}

bool Database::Any(const char* statement, std::initializer_list<SqlValue> parameters) {
    return !Run(statement, parameters).empty();
}

// Taking the write lock at once means that no request can find its reads outdated by another game's write.
void Database::Begin() {
    connection->exec("BEGIN IMMEDIATE");
}

void Database::Commit() {
    connection->exec("COMMIT");
}

// Uses tryExec, which returns an error code instead of throwing, so this can be called while
// another exception is being handled.
void Database::RollBack() noexcept {
    connection->tryExec("ROLLBACK");
}

}  // namespace fw::online
