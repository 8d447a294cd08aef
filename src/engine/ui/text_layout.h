#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/box.h"
#include "engine/ui/font.h"

namespace fw::ui {

/// Everything that decides where a text's glyphs go. Lengths are in units.
struct TextStyle {
    Font font = Font::Body;
    float size = 24;  // of an em
    Align alignment = Align::Center;
    bool wrap = false;
    float minSize = 0;        // above 0, a text that does not fit its box shrinks as far as this
    bool ellipsis = false;    // what still does not fit is cut off with "…"; otherwise it sticks out
    bool markup = false;      // reads <color=name or #hex> and </color>; see EscapeMarkup
    float lineHeight = 1.2f;  // ems. The capitals stand in the middle of their line.
    float letterSpacing = 0;  // ems
    bool evenDigits = false;  // gives all digits one width, so that a running clock does not jitter

    bool operator==(const TextStyle&) const = default;
};

/// A text without its tags.
struct StyledText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;  // for each character; empty when there are no tags
};

/// Anything that is not a well-formed colour tag stays as text. "&lt;" and "&amp;" stand for "<" and "&".
StyledText ParseMarkup(std::string_view text);
/// Makes outside text, such as a player's name, read literally inside markup.
std::string EscapeMarkup(std::string_view text);

struct PlacedGlyph {
    Font font;
    uint32_t index;
    Vec2 pen;  // from the box's bottom left corner
    std::optional<Color> color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;  // after shrinking
    Vec2 size;           // of the block of lines
    int lineCount = 0;
    bool isCut = false;
};

/// A text shaped once, which can then be measured and set in any box.
class ShapedText {
public:
    ShapedText(std::string_view text, const TextStyle& style);

    /// The size of the block at the style's full size. Lines wrap at `width` if the style lets them.
    Vec2 Measure(float width = INFINITY) const;
    TextLayout Arrange(Vec2 boxSize) const;
    /// From the start of a one-line text to the character of that index, at the style's full size.
    float OffsetOf(int character) const;
    const std::u32string& Characters() const { return content.characters; }

private:
    /// A range of glyphs; its width is in ems.
    struct Line {
        size_t begin, end;
        float width;
    };

    char32_t CharacterAt(size_t glyph) const { return content.characters[size_t(glyphs[glyph].character)]; }
    void EvenOutDigits();
    Line MakeLine(size_t begin, size_t end) const;
    std::vector<Line> BreakLines(float widthInEms, bool* brokeWord = nullptr) const;
    Vec2 BlockSize(const std::vector<Line>& lines, float fontSize) const;
    float FittingSize(Vec2 boxSize) const;
    void PlaceLine(Line line, bool cut, float baseline, float boxWidth, TextLayout& layout) const;

    TextStyle style;
    StyledText content;
    std::vector<ShapedGlyph> glyphs;
};

}  // namespace fw::ui
