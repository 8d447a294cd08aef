/*
 * Turns dotted text into a list of numbers and back. TryParse does all the checking, and the
 * constructor merely turns its refusal into an exception, so both accept the same texts.
 */
#include "game/foundation/version.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "game/foundation/game_engine_property_list.h"

namespace fw {
namespace {

constexpr size_t kFewestNumbers = 2;
constexpr size_t kMostNumbers = 4;

}  // namespace

Version::Version(std::string_view text) {
    std::optional<Version> parsed = TryParse(text);
    if (!parsed) throw FormatError(fmt::format("'{}' is not a version", text));
    *this = std::move(*parsed);
}

std::optional<Version> Version::TryParse(std::string_view text) {
    Version version;
    for (const std::string& piece : Split(text, '.')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number || *number < 0) return std::nullopt;
        version.numbers.push_back(*number);
    }
    // Counted once all the pieces are read: "1" has too few numbers and "1.2.3.4.5" too many.
    if (version.numbers.size() < kFewestNumbers || version.numbers.size() > kMostNumbers) return std::nullopt;
    return version;
}

std::string Version::ToString() const {
    return fmt::format("{}", fmt::join(numbers, "."));
}

}  // namespace fw
