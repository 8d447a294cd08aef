#pragma once

// Reads JSON from outside into typed records. A record has a method `void Read(const JsonRecord&)`.

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace fw {

/// A text is no JSON, or a value does not have the shape of its field.
class JsonDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowUnexpectedJson(const Json& value, std::string_view expected);

// Each throws JsonDecodeError. Numbers and switches may also be written as texts, and any scalar serves as a text.
void DecodeJson(const Json& value, int& into);
void DecodeJson(const Json& value, float& into);
void DecodeJson(const Json& value, bool& into);
void DecodeJson(const Json& value, std::string& into);
void DecodeJson(const Json& value, DateTime& into);
template <class T>
void DecodeJson(const Json& value, std::optional<T>& into);
template <class T>
void DecodeJson(const Json& value, std::shared_ptr<T>& into);
template <class T>
void DecodeJson(const Json& value, std::vector<T>& into);
template <class T>
void DecodeJson(const Json& value, OrderedMap<T>& into);
template <class Record>
    requires requires { &Record::Read; }
void DecodeJson(const Json& value, Record& into);

/// One value of an enumeration, as JSON may name it.
struct JsonEnumerator {
    std::string_view name;
    int value;
};

/// A JSON object whose members are read by exact name. One that is missing or null leaves its field as it is.
class JsonRecord {
public:
    explicit JsonRecord(const Json& object);

    const Json* Find(std::string_view key) const { return FindMember(object, key); }
    template <class T>
    void Read(std::string_view key, T& field) const {
        if (const Json* value = Find(key)) DecodeJson(*value, field);
    }

private:
    const Json& object;
};

/// Takes a number, or a name in any letter case. Several names joined by commas are combined as flags.
int DecodeJsonEnum(const Json& value, std::span<const JsonEnumerator> enumerators);
/// Throws JsonDecodeError where ParseJson answers nothing.
Json RequireJson(std::string_view text);

template <class T>
T DecodeJsonAs(const Json& value) {
    T decoded{};
    DecodeJson(value, decoded);
    return decoded;
}

template <class T>
void DecodeJson(const Json& value, std::optional<T>& into) {
    into.reset();
    if (!value.is_null()) DecodeJson(value, into.emplace());
}

template <class T>
void DecodeJson(const Json& value, std::shared_ptr<T>& into) {
    into = std::make_shared<T>();
    DecodeJson(value, *into);
}

template <class T>
void DecodeJson(const Json& value, std::vector<T>& into) {
    if (!value.is_array()) ThrowUnexpectedJson(value, "an array");
    into.clear();
    for (const Json& element : value) DecodeJson(element, into.emplace_back());
}

template <class T>
void DecodeJson(const Json& value, OrderedMap<T>& into) {
    if (!value.is_object()) ThrowUnexpectedJson(value, "an object");
    into.clear();
    for (const auto& member : value.items()) DecodeJson(member.value(), into[member.key()]);
}

template <class Record>
    requires requires { &Record::Read; }
void DecodeJson(const Json& value, Record& into) {
    into.Read(JsonRecord(value));
}

}  // namespace fw
