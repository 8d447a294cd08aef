#pragma once

// Text helpers. All text is UTF-8, and nothing here depends on the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

/// "1,234,567": rounded to a whole number, halves away from zero, in groups of three.
std::string FormatGrouped(double value);
/// "1234.50": halves away from zero, no grouping.
std::string FormatFixed(double value, int decimals);
/// The shortest form within 7 significant digits for a float and 15 for a double.
std::string FormatReal(float value);
std::string FormatReal(double value);
/// "True" or "False".
std::string FormatBool(bool value);

/// Each takes the whole text, less surrounding white space, or answers nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseReal(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Cases cover the Latin, Greek and Cyrillic letters.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Dictionary order: "apple" before "Banana".
bool LessIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace fw
