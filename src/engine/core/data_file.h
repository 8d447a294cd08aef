#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/json.h"

namespace fw {

/// A mistake in a data file. Its message names the file, the key and the reason.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder of the running program.
std::filesystem::path ProgramFolder();
/// The game's `data` folder: beside the program, or where it is installed.
std::filesystem::path DataFolder();

/// A value in a data file that knows where it stands. Every read is checked, and throws a DataError when it fails.
class DataValue {
public:
    /// A relative path starts at DataFolder().
    static DataValue Load(const std::filesystem::path& file);
    static DataValue Parse(std::string_view text, const std::string& fileName);

    bool Has(std::string_view key) const;
    DataValue operator[](std::string_view key) const;
    std::vector<DataValue> Elements() const;
    /// An optional list's elements.
    std::vector<DataValue> Elements(std::string_view key) const;
    std::vector<std::pair<std::string, DataValue>> Members() const;

    /// T is bool, int, float, double, std::string, Vec2, Vec3 or Color.
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }

    /// The value that this text names among `choices`.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const;

    /// Refuses any other member, which catches a misspelt optional key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view reason) const;
    const Json& Raw() const { return *value; }

private:
    DataValue(std::shared_ptr<const Json> value, std::string file, std::string path);
    DataValue Child(const Json& child, std::string childPath) const;
    size_t IndexAmong(const std::vector<std::string_view>& names) const;

    std::shared_ptr<const Json> value;
    std::string file;
    std::string path;
};

template <class T>
T DataValue::OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::vector<std::string_view> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    return choices.begin()[IndexAmong(names)].second;
}

}  // namespace fw
