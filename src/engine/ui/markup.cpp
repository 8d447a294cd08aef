/*
 * Turns tagged text into bare characters with colours alongside. Each pass of the parser's loop
 * takes one tag or one character off the front, so it always ends, and what is not a valid tag is
 * read as text. Open colours form a stack: a closing tag brings back the enclosing colour.
 */
#include "engine/core/text.h"
#include "engine/ui/text_layout.h"

namespace fw::ui {
namespace {

constexpr std::u32string_view kOpenTag = U"<color=", kCloseTag = U"</color>";
constexpr std::u32string_view kEscapedLess = U"&lt;", kEscapedAmpersand = U"&amp;";

bool Consume(std::u32string_view& text, std::u32string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Shortens the text only on success; an unfinished tag or an unknown colour stays to be read as
// characters.
std::optional<Color> ConsumeOpenTag(std::u32string_view& text) {
    if (!text.starts_with(kOpenTag)) return std::nullopt;
    const size_t end = text.find('>');
    if (end == text.npos) return std::nullopt;
    const auto color = Color::Parse(EncodeUtf8(text.substr(kOpenTag.size(), end - kOpenTag.size())));
    if (color) text.remove_prefix(end + 1);
    return color;
}

// The text must not be empty. Results are not read again, so "&amp;lt;" gives "&lt;" and not "<".
char32_t ConsumeCharacter(std::u32string_view& text) {
    if (Consume(text, kEscapedLess)) return '<';
    if (Consume(text, kEscapedAmpersand)) return '&';
    const char32_t character = text.front();
    text.remove_prefix(1);
    return character;
}

}  // namespace

StyledText ParseMarkup(std::string_view text) {
    const std::u32string decoded = DecodeUtf8(text);
    StyledText styled;
    std::vector<Color> open;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (const auto color = ConsumeOpenTag(rest)) {
            open.push_back(*color);
        } else if (!open.empty() && Consume(rest, kCloseTag)) {
            open.pop_back();
        } else {
            styled.characters += ConsumeCharacter(rest);
            // Text without coloured characters keeps `colors` empty. Once one appears the list
            // matches the characters: two plain ones followed by a red one make three entries, the
            // first two unset.
            if (open.empty() && styled.colors.empty()) continue;
            styled.colors.resize(styled.characters.size());
            if (!open.empty()) styled.colors.back() = open.back();
        }
    }
    return styled;
}

std::string EscapeMarkup(std::string_view text) {
    // Ampersands go first; otherwise "<" would become "&lt;" and then "&amp;lt;".
    return ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;");
}

}  // namespace fw::ui
