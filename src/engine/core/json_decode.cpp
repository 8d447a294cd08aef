#include "engine/core/json_decode.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace fw {
namespace {

template <class Parse>
auto ParseScalar(const Json& value, Parse parse, std::string_view expected) {
    const auto parsed = parse(TextForm(value));
    if (!parsed) ThrowUnexpectedJson(value, expected);
    return *parsed;
}

}  // namespace

void ThrowUnexpectedJson(const Json& value, std::string_view expected) {
    throw JsonDecodeError(fmt::format("expected {}, found a JSON {}", expected, value.type_name()));
}

void DecodeJson(const Json& value, int& into) {
    into = ParseScalar(value, ParseInt, "a whole number");
}

void DecodeJson(const Json& value, float& into) {
    into = float(ParseScalar(value, ParseReal, "a number"));
}

void DecodeJson(const Json& value, bool& into) {
    into = ParseScalar(value, ParseBool, "true or false");
}

void DecodeJson(const Json& value, DateTime& into) {
    into = ParseScalar(value, DateTime::ParseIso8601, "a date");
}

void DecodeJson(const Json& value, std::string& into) {
    if (value.is_structured()) ThrowUnexpectedJson(value, "a text");
    into = TextForm(value);
}

JsonRecord::JsonRecord(const Json& object) : object(object) {
    if (!object.is_object()) ThrowUnexpectedJson(object, "an object");
}

int DecodeJsonEnum(const Json& value, std::span<const JsonEnumerator> enumerators) {
    const auto text = DecodeJsonAs<std::string>(value);
    if (const auto number = ParseInt(text)) return *number;

    int combined = 0;
    for (const std::string& name : Split(text, ',')) {
        const auto named = std::ranges::find_if(
            enumerators, [&](const JsonEnumerator& known) { return EqualsIgnoreCase(known.name, Trim(name)); });
        if (named == enumerators.end()) throw JsonDecodeError(fmt::format("unknown name '{}'", name));
        combined |= named->value;
    }
    return combined;
}

Json RequireJson(std::string_view text) {
    std::optional<Json> value = ParseJson(text);
    if (!value) throw JsonDecodeError("not valid JSON");
    return std::move(*value);
}

}  // namespace fw
