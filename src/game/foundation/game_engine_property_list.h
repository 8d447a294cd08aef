#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"

namespace fw {

/// A text does not have the form that its reader needs.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value is of a kind that cannot become the one asked for.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A number with a decimal point, whatever the locale, and optional commas between its groups.
std::optional<double> ParseGroupedReal(std::string_view text);

class PropertyValue;
struct PropertyEntry;
using PropertyArray = std::vector<PropertyValue>;

/// A tree of values by key. Keys ignore letter case and keep their first spelling.
class GameEnginePropertyList {
public:
    // Getters read a key with "/" as a path, and convert like PropertyValue. They never throw: a value that does
    // not convert gives the default, with a warning that names the key and the value.
    std::string getString(std::string_view key, std::string_view def) const;
    std::optional<std::string> getString(std::string_view key, std::nullopt_t) const;
    int getInt(std::string_view key, int def) const;
    float getFloat(std::string_view key, float def) const;
    double getDouble(std::string_view key, double def) const;
    bool getBool(std::string_view key, bool def) const;
    DateTime getDate(std::string_view key, DateTime def) const;
    /// Null when the value is missing or of another kind. Good until this list changes.
    const GameEnginePropertyList* getPropertyList(std::string_view key) const;
    const PropertyArray* getArray(std::string_view key) const;
    /// A middle segment that is no list is stepped over.
    const PropertyValue* GetValueForPath(std::string_view path, const PropertyValue* def = nullptr) const;

    // Setters take the key literally, and answer what they stored. Absent text is stored as no entry.
    std::optional<std::string> setString(std::string_view key, std::optional<std::string> value);
    int setInt(std::string_view key, int value);
    double setDouble(std::string_view key, double value);
    bool setBool(std::string_view key, bool value);
    DateTime setDate(std::string_view key, DateTime date);
    /// Answers the total. Throws InvalidCastError when the key holds anything but a 32-bit integer.
    int addInt(std::string_view key, int amount);

    // These take the key literally too.
    void Set(std::string_view key, PropertyValue value);
    const PropertyValue* Find(std::string_view key) const;
    PropertyValue* Find(std::string_view key);
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    void Remove(std::string_view key);

    void RemoveKeys(const std::function<bool(const GameEnginePropertyList&, const PropertyEntry&)>& removeKeyFunction);
    void Clear();
    const std::vector<PropertyEntry>& Entries() const { return entries; }
    void Dump(int intend) const;

    /// How much of a document came in. The reader only tells; what is good enough is each caller's to decide.
    enum class Intake {
        Whole,
        Partly,  // the plist and its root dict are whole, but a value could not be read, or something follows the end
        Broken,  // cut short, garbled, no property list, or a root dict out of step: what lay whole before is in
    };

    /// Replaces the entries. A value that cannot be read is left out, with a log line that names its key; of a file
    /// that was cut short or garbled, the entries before the fault are kept. A file that exists but did not come in
    /// whole is first copied aside, as "<file>.damaged". Only a missing file is no file: one that cannot be looked
    /// at or read, or whose copy cannot be kept, is left as it is, and no save of this run writes over it.
    Intake LoadFromFile(const std::filesystem::path& file, std::optional<std::string_view> decryptKey);
    /// Merges an XML property list into the entries, by the same rules.
    Intake LoadFromString(std::string_view text);
    /// A failure leaves the previous file as it was, and tells the player. A file held back by a load is not written.
    bool SaveToFile(const std::filesystem::path& file, std::optional<std::string_view> encryptKey) const;
    std::string ToXml() const;

private:
    struct Reading {
        Intake intake = Intake::Broken;
        int valuesLeftOut = 0;
        bool isFollowedByMore = false;  // bytes after the end of a whole plist
    };

    /// `file` is only for the messages.
    Reading LoadDocument(std::string_view bytes, const std::optional<std::string>& file);
    Reading LoadCiphered(std::string_view bytes, std::string_view key, const std::filesystem::path& file);

    std::vector<PropertyEntry> entries;       // in the order of adding
    std::map<std::string, size_t> positions;  // by lower-case key
};

/// One value of a property list. The conversions throw FormatError or InvalidCastError.
class PropertyValue {
public:
    using Kinds =
        std::variant<std::string, int, int64_t, float, double, bool, DateTime, GameEnginePropertyList, PropertyArray>;

    explicit PropertyValue(Kinds value);

    /// Null unless the value is exactly a T.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&value);
    }
    const Kinds& Raw() const { return value; }

    std::string ToText() const;
    /// Halves round to the even neighbour.
    int ToInt() const;
    double ToDouble() const;
    /// The only true text is "yes".
    bool ToBool() const;
    DateTime ToDate() const;

private:
    Kinds value;
};

struct PropertyEntry {
    std::string key;
    PropertyValue value;
};

}  // namespace fw
