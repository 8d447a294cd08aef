#pragma once

// A source file that builds or reads values includes <nlohmann/json.hpp> itself; so does a header that must hold one.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace fw {

/// Objects keep their members in document order.
using Json = nlohmann::ordered_json;

/// Answers nothing for malformed or absurdly deep text.
std::optional<Json> ParseJson(std::string_view text);
/// Compact text; malformed UTF-8 is replaced rather than refused.
std::string DumpJson(const Json& value);
/// A value as a person would write it: bare text, "True" or "False", a plain number, "" for null, else its JSON.
std::string TextForm(const Json& value);
/// An object's member, or null when `object` is no object or the member is absent or null.
const Json* FindMember(const Json& object, std::string_view key);

}  // namespace fw
