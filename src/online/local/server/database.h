#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"

namespace SQLite {
class Database;
}

namespace fw::online {

/// A parameter or a cell. Dates are kept as whole Unix seconds.
class SqlValue {
public:
    SqlValue() = default;
    SqlValue(int64_t number) : value(number) {}
    SqlValue(int number) : value(int64_t(number)) {}
    SqlValue(std::string text) : value(std::move(text)) {}
    SqlValue(const char* text) : value(std::string(text)) {}
    SqlValue(DateTime date) : value(date.UnixSeconds()) {}
    template <class T>
    SqlValue(const std::optional<T>& maybe) : SqlValue(maybe ? SqlValue(*maybe) : SqlValue()) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    /// Null reads as 0 and as empty text.
    int64_t Int64() const { return IsNull() ? 0 : std::get<int64_t>(value); }
    int Int() const { return int(Int64()); }
    std::string Text() const { return IsNull() ? std::string() : std::get<std::string>(value); }
    DateTime Date() const { return DateTime::FromUnixSeconds(Int64()); }

private:
    friend class Database;

    std::variant<std::monostate, int64_t, std::string> value;
};

using SqlRow = std::vector<SqlValue>;

struct DatabaseSettings {
    std::filesystem::path file;    // empty: in memory
    bool survivesPowerCut = true;  // waits for the disk at every commit; a killed process is survived either way
};

/// The backend's store. Statements are literals, and values reach them only as parameters.
class Database {
public:
    /// Gives a new file its tables. Refuses, and leaves untouched, one that is damaged, foreign or from a newer build.
    explicit Database(const DatabaseSettings& settings);
    ~Database();

    std::vector<SqlRow> Run(const char* statement, std::initializer_list<SqlValue> parameters = {});
    /// The first cell of the answer; null without one.
    SqlValue Value(const char* statement, std::initializer_list<SqlValue> parameters = {});
    /// Whether the statement yields a row.
    bool Any(const char* statement, std::initializer_list<SqlValue> parameters = {});

    void Begin();
    void Commit();
    /// Harmless when no transaction is open.
    void RollBack() noexcept;

private:
    void CheckExistingFile();
    void CreateTables();

    std::unique_ptr<SQLite::Database> connection;
};

}  // namespace fw::online
