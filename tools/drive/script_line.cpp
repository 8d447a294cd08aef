/*
 * Splits a script line into words and hands them out as checked texts and numbers. The verb is
 * word 0, so argument 0 is word 1. Arguments may be read only if the line is not blank, since
 * their count is one less than that of the words.
 */
#include "drive/script_line.h"

#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "drive/session.h"
#include "engine/core/text.h"

namespace fw::drive {

ScriptLine::ScriptLine(std::string_view text) {
    std::istringstream stream{std::string(text)};
    // A # counts only where a word would begin, so a#b stays one word.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        if (!(stream >> std::quoted(words.emplace_back()))) throw StepFailure("a closing quote is missing");
    }
}

const std::string& ScriptLine::Text(size_t index) const {
    if (index >= ArgumentCount()) throw StepFailure("an argument is missing");
    return words[index + 1];
}

double ScriptLine::Number(size_t index) const {
    const std::string& text = Text(index);
    const auto number = ParseReal(text.starts_with('+') ? text.substr(1) : text);
    // Infinity and NaN are refused here, so the callers get finite numbers.
    if (!number || !std::isfinite(*number)) throw StepFailure(fmt::format("'{}' is not a number", text));
    return *number;
}

float ScriptLine::Seconds(size_t index) const {
    const double seconds = Number(index);
    if (seconds < 0) throw StepFailure(fmt::format("'{}' is not a length of time", Text(index)));
    return float(seconds);
}

}  // namespace fw::drive
