/*
 * Sets single coordinates of a node and reads typed values out of JSON objects. TryGetValue looks
 * up the member, turns away objects and arrays, and leaves the rest to Convert, where T decides
 * how text, booleans and numbers are treated.
 */
#include "game/foundation/game_extensions.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "game/foundation/game_engine_property_list.h"

namespace fw {
namespace {

// Axis 0, 1 or 2 stands for x, y or z; the other two are read first and written back unchanged.
void SetCoordinate(Node& node, int axis, float value) {
    Vec3 position = node.Position();
    position[axis] = value;
    node.SetPosition(position);
}

std::optional<double> NumberOf(const Json& value) {
    if (value.is_string()) return ParseGroupedReal(value.get<std::string>());
    return value.is_boolean() ? double(value.get<bool>()) : value.get<double>();
}

template <class T>
std::optional<T> Convert(const Json& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return TextForm(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        // Outside of strings, whatever is not zero is true, so 0.5 is true as well.
        return value.is_string() ? ParseBool(value.get<std::string>()) : NumberOf(value) != 0;
    } else if constexpr (std::is_same_v<T, int>) {
        if (value.is_string()) return ParseInt(value.get<std::string>());
        // Strings have returned above, so NumberOf holds a value here. Halves go to the even
        // neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
        const double rounded = std::nearbyint(*NumberOf(value));
        // A number beyond the range of int, such as 3000000000, cannot equal any int and yields
        // nothing; neither can NaN.
        return rounded == TruncateToInt(rounded) ? std::optional(int(rounded)) : std::nullopt;
    } else {
        return NumberOf(value);
    }
}

}  // namespace

void GameExtensions::SetX(Node& node, float value) {
    SetCoordinate(node, 0, value);
}

void GameExtensions::SetY(Node& node, float value) {
    SetCoordinate(node, 1, value);
}

void GameExtensions::SetZ(Node& node, float value) {
    SetCoordinate(node, 2, value);
}

namespace GameEngineDictionaryExtensions {

template <class T>
std::optional<T> TryGetValue(const Json& dict, std::string_view key) {
    const Json* value = FindMember(dict, key);
    if (!value || value->is_structured()) return std::nullopt;
    return Convert<T>(*value);
}

// The template's body is visible only in this file, so a further T needs its own line here or the
// program will not link.
template std::optional<std::string> TryGetValue(const Json&, std::string_view);
template std::optional<bool> TryGetValue(const Json&, std::string_view);
template std::optional<int> TryGetValue(const Json&, std::string_view);
template std::optional<float> TryGetValue(const Json&, std::string_view);
template std::optional<double> TryGetValue(const Json&, std::string_view);

}  // namespace GameEngineDictionaryExtensions
}  // namespace fw
