#pragma once

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "game/foundation/game_engine_property_list.h"

namespace fw {

bool ReadsBackAs(const PropertyValue& written, const PropertyValue& read);

/// Whether `read` holds what the file format makes of `written` after a save and a load: every key as its whole text,
/// in the same order, and each value by ReadsBackAs.
inline bool ReadsBackAs(const GameEnginePropertyList& written, const GameEnginePropertyList& read) {
    if (written.Entries().size() != read.Entries().size()) return false;
    for (size_t i = 0; i < written.Entries().size(); ++i) {
        const PropertyEntry& before = written.Entries()[i];
        const PropertyEntry& after = read.Entries()[i];
        if (after.key != before.key || !ReadsBackAs(before.value, after.value)) return false;
    }
    return true;
}

/// The format's own rules: an integer comes back in 32 bits where it fits; a real is written with 7 significant
/// digits from 32 bits or 15 from 64, and read as a 32-bit real; text of white space only reads as empty; a date
/// comes back as the same instant.
inline bool ReadsBackAs(const PropertyValue& written, const PropertyValue& read) {
    const auto asReal = [&](double value, int digits) {
        const float* real = read.As<float>();
        if (!real) return false;
        const float expected = float(std::strtod(fmt::format("{:.{}G}", value, digits).c_str(), nullptr));
        return std::isnan(expected) ? std::isnan(*real) : *real == expected;
    };
    const auto same = [&]<class T>(const T& value) {
        const T* back = read.As<T>();
        return back && *back == value;
    };
    return std::visit(
        [&]<class Kind>(const Kind& value) {
            if constexpr (std::is_same_v<Kind, std::string>) {
                return same(value.find_first_not_of(" \t\n\r") == value.npos ? std::string() : value);
            } else if constexpr (std::is_same_v<Kind, int64_t>) {
                const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
                return fits ? same(int(value)) : same(value);
            } else if constexpr (std::is_same_v<Kind, float>) {
                return asReal(value, 7);
            } else if constexpr (std::is_same_v<Kind, double>) {
                return asReal(value, 15);
            } else if constexpr (std::is_same_v<Kind, GameEnginePropertyList>) {
                const auto* list = read.As<GameEnginePropertyList>();
                return list && ReadsBackAs(value, *list);
            } else if constexpr (std::is_same_v<Kind, PropertyArray>) {
                const auto* array = read.As<PropertyArray>();
                if (!array || array->size() != value.size()) return false;
                for (size_t i = 0; i < value.size(); ++i)
                    if (!ReadsBackAs(value[i], (*array)[i])) return false;
                return true;
            } else {
                return same(value);  // an integer, a switch, or a date, which compares as an instant
            }
        },
        written.Raw());
}

}  // namespace fw
