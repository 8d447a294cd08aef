#include "game/foundation/game_engine_property_list.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace fw {
namespace {

constexpr char kPathSeparator = '/';
constexpr int kDumpIndent = 2;

/// A stored value that cannot become the reader's kind counts as absent, so that one odd value in a save, or in a
/// download, costs its reader nothing but that value.
template <class T, class Convert>
T ConvertedOr(std::string_view key, const PropertyValue* value, T def, std::string_view kind, Convert convert) {
    if (!value) return def;
    try {
        return convert(*value);
    } catch (const FormatError&) {
    } catch (const InvalidCastError&) {
    }
    LogWarning("GameEnginePropertyList: '{}' holds '{}', which is no {}; {} is used instead", key, value->ToText(),
               kind, PropertyValue(def).ToText());
    return def;
}

/// An infinity is a float too, but not one that the value held.
float ToFloat(const PropertyValue& value) {
    const double wide = value.ToDouble();
    if (std::isfinite(wide) && !std::isfinite(float(wide))) throw InvalidCastError("too large for 32 bits");
    return float(wide);
}

}  // namespace

PropertyValue::PropertyValue(Kinds value) : value(std::move(value)) {}

std::string PropertyValue::ToText() const {
    struct TextOf {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(int64_t number) const { return std::to_string(number); }
        std::string operator()(float number) const { return FormatReal(number); }
        std::string operator()(double number) const { return FormatReal(number); }
        std::string operator()(bool flag) const { return FormatBool(flag); }
        std::string operator()(DateTime date) const { return date.ToIso8601(); }
        std::string operator()(const GameEnginePropertyList&) const { return "GameEnginePropertyList"; }
        std::string operator()(const PropertyArray&) const { return "PropertyArray"; }
    };
    return std::visit(TextOf{}, value);
}

int PropertyValue::ToInt() const {
    if (const auto* text = As<std::string>()) {
        if (const std::optional<int> number = ParseInt(*text)) return *number;
        throw FormatError(fmt::format("'{}' is not a whole number", *text));
    }
    const double rounded = std::nearbyint(ToDouble());
    const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
    if (!fits) throw InvalidCastError(fmt::format("{} does not fit 32 bits", ToText()));
    return int(rounded);
}

double PropertyValue::ToDouble() const {
    if (const auto* text = As<std::string>()) {
        if (const std::optional<double> number = ParseGroupedReal(*text)) return *number;
        throw FormatError(fmt::format("'{}' is not a number", *text));
    }
    return std::visit(
        [this]<class Kind>(const Kind& held) -> double {
            if constexpr (std::is_arithmetic_v<Kind>)
                return double(held);
            else
                throw InvalidCastError(fmt::format("'{}' is neither a number nor a switch", ToText()));
        },
        value);
}

bool PropertyValue::ToBool() const {
    if (const auto* text = As<std::string>()) return EqualsIgnoreCase(*text, "yes");
    return ToDouble() != 0;
}

DateTime PropertyValue::ToDate() const {
    if (const auto* date = As<DateTime>()) return *date;
    throw InvalidCastError(fmt::format("'{}' is not a date", ToText()));
}

std::optional<double> ParseGroupedReal(std::string_view text) {
    // Whatever can be written must read back, or one odd value would cost the whole file.
    for (const float special : {NAN, -NAN, INFINITY, -INFINITY})
        if (Trim(text) == FormatReal(special)) return special;
    return ParseReal(ReplaceAll(text, ",", ""));
}

std::string GameEnginePropertyList::getString(std::string_view key, std::string_view def) const {
    return getString(key, std::nullopt).value_or(std::string(def));
}

std::optional<std::string> GameEnginePropertyList::getString(std::string_view key, std::nullopt_t) const {
    const PropertyValue* value = GetValueForPath(key);
    return value ? std::optional(value->ToText()) : std::nullopt;
}

int GameEnginePropertyList::getInt(std::string_view key, int def) const {
    return ConvertedOr(key, GetValueForPath(key), def, "32-bit integer", std::mem_fn(&PropertyValue::ToInt));
}

float GameEnginePropertyList::getFloat(std::string_view key, float def) const {
    return ConvertedOr(key, GetValueForPath(key), def, "32-bit real", ToFloat);
}

double GameEnginePropertyList::getDouble(std::string_view key, double def) const {
    return ConvertedOr(key, GetValueForPath(key), def, "number", std::mem_fn(&PropertyValue::ToDouble));
}

bool GameEnginePropertyList::getBool(std::string_view key, bool def) const {
    return ConvertedOr(key, GetValueForPath(key), def, "switch", std::mem_fn(&PropertyValue::ToBool));
}

DateTime GameEnginePropertyList::getDate(std::string_view key, DateTime def) const {
    return ConvertedOr(key, GetValueForPath(key), def, "date", std::mem_fn(&PropertyValue::ToDate));
}

const GameEnginePropertyList* GameEnginePropertyList::getPropertyList(std::string_view key) const {
    const PropertyValue* value = GetValueForPath(key);
    return value ? value->As<GameEnginePropertyList>() : nullptr;
}

const PropertyArray* GameEnginePropertyList::getArray(std::string_view key) const {
    const PropertyValue* value = GetValueForPath(key);
    return value ? value->As<PropertyArray>() : nullptr;
}

const PropertyValue* GameEnginePropertyList::GetValueForPath(std::string_view path, const PropertyValue* def) const {
    const GameEnginePropertyList* list = this;
    const PropertyValue* value = nullptr;
    for (const std::string& segment : Split(path, kPathSeparator)) {
        value = list->Find(segment);
        if (!value) return def;
        if (const auto* nested = value->As<GameEnginePropertyList>()) list = nested;
    }
    return value;
}

std::optional<std::string> GameEnginePropertyList::setString(std::string_view key, std::optional<std::string> value) {
    if (value)
        Set(key, PropertyValue(*value));
    else
        Remove(key);
    return value;
}

int GameEnginePropertyList::setInt(std::string_view key, int value) {
    Set(key, PropertyValue(value));
    return value;
}

double GameEnginePropertyList::setDouble(std::string_view key, double value) {
    Set(key, PropertyValue(value));
    return value;
}

bool GameEnginePropertyList::setBool(std::string_view key, bool value) {
    Set(key, PropertyValue(value));
    return value;
}

DateTime GameEnginePropertyList::setDate(std::string_view key, DateTime date) {
    Set(key, PropertyValue(date));
    return date;
}

int GameEnginePropertyList::addInt(std::string_view key, int amount) {
    const PropertyValue* stored = Find(key);
    if (!stored) return setInt(key, amount);
    const int* number = stored->As<int>();
    if (!number) throw InvalidCastError(fmt::format("'{}' does not hold a 32-bit integer", key));
    return setInt(key, TruncateToInt(double(*number) + amount));
}

void GameEnginePropertyList::Set(std::string_view key, PropertyValue value) {
    const auto [position, isNew] = positions.try_emplace(ToLower(key), entries.size());
    if (isNew)
        entries.push_back({std::string(key), std::move(value)});
    else
        entries[position->second].value = std::move(value);
}

const PropertyValue* GameEnginePropertyList::Find(std::string_view key) const {
    const auto position = positions.find(ToLower(key));
    return position == positions.end() ? nullptr : &entries[position->second].value;
}

PropertyValue* GameEnginePropertyList::Find(std::string_view key) {
    return const_cast<PropertyValue*>(std::as_const(*this).Find(key));
}

void GameEnginePropertyList::Remove(std::string_view key) {
    const auto removed = positions.extract(ToLower(key));
    if (!removed) return;
    entries.erase(entries.begin() + std::ptrdiff_t(removed.mapped()));
    for (auto& [otherKey, position] : positions)
        if (position > removed.mapped()) --position;
}

void GameEnginePropertyList::RemoveKeys(
    const std::function<bool(const GameEnginePropertyList&, const PropertyEntry&)>& removeKeyFunction) {
    std::vector<std::string> doomed;
    for (const PropertyEntry& entry : entries)
        if (removeKeyFunction(*this, entry)) doomed.push_back(entry.key);
    for (const std::string& key : doomed) Remove(key);
}

void GameEnginePropertyList::Clear() {
    entries.clear();
    positions.clear();
}

void GameEnginePropertyList::Dump(int intend) const {
    for (const auto& [key, value] : entries) {
        LogInfo("{:{}}'{}' => '{}'", "", intend, key, value.ToText());
        if (const auto* nested = value.As<GameEnginePropertyList>()) nested->Dump(intend + kDumpIndent);
    }
}

}  // namespace fw
