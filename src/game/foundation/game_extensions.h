#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/node.h"

namespace fw {

/// Each replaces one coordinate of the world position.
namespace GameExtensions {
void SetX(Node& node, float value);
void SetY(Node& node, float value);
void SetZ(Node& node, float value);
}  // namespace GameExtensions

namespace SceneObjectExtensions {
inline bool GetActive(const Node& node) {
    return node.IsActiveInScene();
}
}  // namespace SceneObjectExtensions

namespace GameEngineDictionaryExtensions {
/// A member of a JSON object, converted to T: std::string, int, float, double or bool.
/// Nothing when `dict` is no object, or the member is absent, null or cannot be converted.
template <class T>
std::optional<T> TryGetValue(const Json& dict, std::string_view key);
}  // namespace GameEngineDictionaryExtensions

}  // namespace fw
