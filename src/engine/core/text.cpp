/*
 * Formats and parses numbers, and changes, compares and cuts UTF-8 text. The parsers trim first
 * and then demand that the whole remainder is used up. Changes of case go through code points:
 * DecodeUtf8() takes the bytes apart, the C library maps each letter, and EncodeUtf8() puts them
 * together again, so malformed bytes come out as U+FFFD.
 */
#include "engine/core/text.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

#include <fmt/format.h>

namespace fw {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so it is dropped here. "+-5" keeps its plus and fails,
    // where dropping it would yield -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Left-over characters, as in "12px", fail just as a number out of range does.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Maps through the C library's fixed Unicode tables, whatever locale the process is in.
std::string MapLetters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // Made on the first call and kept for the life of the process. Where C.UTF-8 cannot be loaded,
    // the plain C locale stands in.
    static const locale_t unicode = [] {
        const locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return found ? found : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::u32string letters = DecodeUtf8(text);
    // One code point maps to one, so upper-casing never turns "ß" into "SS".
    for (char32_t& letter : letters) letter = map(letter, unicode);
    return EncodeUtf8(letters);
}

// Needs a text that is not empty, and removes at least one byte, which is what ends the loop in
// DecodeUtf8().
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // A continuation byte cannot begin a code point, and no valid sequence begins with 0xF8 or
    // above.
    if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

    const int following = lead >= 0xF0 ? 3 : (lead >= 0xE0 ? 2 : 1);
    // Keeps the lead's payload: 5 bits with one following byte, 4 with two, 3 with three.
    char32_t value = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i, text.remove_prefix(1)) {
        // The byte that breaks the sequence is left in the text and read afresh: C3 41 gives
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        value = value << 6 | (text.front() & 0x3F);
    }
    // The smallest value that needs each length. C0 80 would decode to 0, below 0x80, and is
    // refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < kSmallest[following] || value > 0x10FFFF || isSurrogate ? kReplacement : value;
}

}  // namespace

std::string FormatGrouped(double value) {
    std::string text = FormatFixed(value, 0);
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right, so an insertion does not move the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567". The sign is not counted, so "-123" gets no comma.
    for (size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounded before formatting, because fmt takes an exact half to the even digit: 2.5 without
    // decimals would print as "2" instead of "3".
    const double rounded = std::round(value * scale) / scale;
    // A negative zero compares equal to 0 and is replaced, so -0.4 without decimals prints "0" and
    // not "-0".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatReal(float value) {
    return fmt::format("{:.7G}", value);
}
std::string FormatReal(double value) {
    return fmt::format("{:.15G}", value);
}
std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are turned down here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, towupper_l);
}
std::string ToLower(std::string_view text) {
    return MapLetters(text, towlower_l);
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a == b || ToLower(a) == ToLower(b);
}
bool LessIgnoreCase(std::string_view a, std::string_view b) {
    // Lower-cased text is compared byte by byte, which for UTF-8 is code point order: "é" comes
    // after "z".
    return ToLower(a) < ToLower(b);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes the count one more than the separators: "a,,b" gives "a", ""
    // and "b".
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so replacements are not searched again. An empty
    // `from` would match forever; it leaves the text unchanged.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    constexpr uint8_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t value : codePoints) {
        // Counts the limits that the value reaches: U+20AC reaches two, so it takes a lead and two
        // more bytes, E2 82 AC.
        const int following = (value >= 0x80) + (value >= 0x800) + (value >= 0x10000);
        text += char(kLeads[following] | value >> 6 * following);
        for (int i = following - 1; i >= 0; --i) text += char(0x80 | (value >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace fw
