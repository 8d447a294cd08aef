#include "engine/core/json.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace fw {

std::optional<Json> ParseJson(std::string_view text) {
    constexpr int kMaxDepth = 128;  // copying and writing a value recurse
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    Json value = Json::parse(text, watchDepth, false);
    if (tooDeep || value.is_discarded()) return std::nullopt;
    return value;
}

std::string DumpJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string TextForm(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return FormatBool(value.get<bool>());
    if (value.is_number_float()) return FormatReal(value.get<double>());
    return DumpJson(value);
}

const Json* FindMember(const Json& object, std::string_view key) {
    const auto member = object.find(std::string(key));
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

}  // namespace fw
