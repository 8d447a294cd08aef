/*
 * Turns a string into positioned glyphs in two stages. The constructor shapes the text once, with
 * advances in ems, and Arrange then picks a font size, breaks lines and places the glyphs for a
 * given box. As the shaped glyphs do not depend on the size, FittingSize can try many sizes
 * without shaping again. BreakLines serves measuring, fitting and arranging, which keeps their
 * line breaks consistent.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/text.h"

namespace fw::ui {
namespace {

/// Lets a text fit a box that was measured from it, whatever the rounding.
constexpr float kToleranceEms = 0.01f;
constexpr float kShrinkStep = 0.95f;
constexpr std::u32string_view kEllipsis = U"…";

bool IsControl(char32_t character) {
    return character < ' ';
}

/// The space between lines may stick out at the top and bottom, so one line needs only one em.
int LinesThatFit(float height, float fontSize, float lineHeight) {
    // With a font size of 20 and a line height of 1.2, three lines need 1 + 2 * 1.2 = 3.4 ems, so
    // a height of 68 gives 3.
    return FloorToInt((height / fontSize - 1 + kToleranceEms) / lineHeight + 1);
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style)
    : style(style), content(style.markup ? ParseMarkup(text) : StyledText{DecodeUtf8(text)}) {
    std::u32string printable = content.characters;
    // Line feeds are shaped as spaces but stay in content.characters, where BreakLines looks for
    // them.
    std::ranges::replace_if(printable, IsControl, U' ');
    glyphs = Fonts().Shape(printable, style.font);
    // Has to precede the letter spacing, since it overwrites the advances of digits.
    if (style.evenDigits) EvenOutDigits();
    for (ShapedGlyph& glyph : glyphs)
        if (glyph.advance > 0) glyph.advance += style.letterSpacing;
}

void ShapedText::EvenOutDigits() {
    const float width = Fonts().Shape(U"0", style.font).at(0).advance;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (CharacterAt(i) < '0' || CharacterAt(i) > '9') continue;
        // A digit 0.4 wide in a cell of 0.6 moves right by 0.1, to the middle.
        glyphs[i].offset.x += (width - glyphs[i].advance) / 2;
        glyphs[i].advance = width;
    }
}

Vec2 ShapedText::Measure(float width) const {
    return BlockSize(BreakLines(width / style.size), style.size);
}

float ShapedText::OffsetOf(int character) const {
    float offset = 0;
    for (const ShapedGlyph& glyph : glyphs)
        if (glyph.character < character) offset += glyph.advance;
    return offset * style.size;
}

ShapedText::Line ShapedText::MakeLine(size_t begin, size_t end) const {
    // The letter spacing behind the last glyph lies beyond the line's end and is taken off.
    float width = end > begin ? -style.letterSpacing : 0;
    for (size_t i = begin; i < end; ++i) width += glyphs[i].advance;
    return {begin, end, width};
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float widthInEms, bool* brokeWord) const {
    // The running width can still hold the spacing behind its last glyph, hence the extra
    // letterSpacing.
    const float limit = style.wrap && widthInEms > 0 ? widthInEms + style.letterSpacing + kToleranceEms : INFINITY;
    std::vector<Line> lines;
    size_t begin = 0;
    size_t wordStart = 0;
    float width = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = CharacterAt(i);
        if (character == '\n') {
            lines.push_back(MakeLine(begin, i));
            begin = wordStart = i + 1;
            width = 0;
            continue;
        }
        // Spaces may hang over the limit, and i > begin leaves at least one glyph on the line, so
        // a narrow box yields no empty lines.
        if (character != ' ' && i > begin && width + glyphs[i].advance > limit) {
            const bool betweenWords = wordStart > begin;
            if (!betweenWords && brokeWord) *brokeWord = true;
            const size_t next = betweenWords ? wordStart : i;
            size_t end = next;
            while (end > begin && CharacterAt(end - 1) == ' ') --end;
            lines.push_back(MakeLine(begin, end));
            begin = wordStart = next;
            width = MakeLine(begin, i).width;
        }
        width += glyphs[i].advance;
        if (character == ' ' || character == '-') wordStart = i + 1;
    }
    // Runs for empty text as well, so BlockSize, which takes the widest line, has one to look at.
    lines.push_back(MakeLine(begin, glyphs.size()));
    return lines;
}

Vec2 ShapedText::BlockSize(const std::vector<Line>& lines, float fontSize) const {
    return Vec2(std::ranges::max(lines, {}, &Line::width).width, float(lines.size()) * style.lineHeight) * fontSize;
}

float ShapedText::FittingSize(Vec2 boxSize) const {
    if (style.minSize <= 0) return style.size;
    // Sizes go down in steps of 5 %, as in 20, 19, 18.05. One that breaks inside a word is passed
    // over even if its lines would fit.
    for (float size = style.size; size > style.minSize; size *= kShrinkStep) {
        bool brokeWord = false;
        const std::vector<Line> lines = BreakLines(boxSize.x / size, &brokeWord);
        const bool fitsWidth = BlockSize(lines, size).x <= boxSize.x + kToleranceEms * size;
        if (!brokeWord && fitsWidth && int(lines.size()) <= LinesThatFit(boxSize.y, size, style.lineHeight))
            return size;
    }
    return std::min(style.minSize, style.size);
}

TextLayout ShapedText::Arrange(Vec2 boxSize) const {
    TextLayout layout{.fontSize = FittingSize(boxSize)};
    const float size = layout.fontSize;
    std::vector<Line> lines = BreakLines(boxSize.x / size);
    const auto room = size_t(std::max(LinesThatFit(boxSize.y, size, style.lineHeight), 1));
    const bool dropsLines = style.ellipsis && lines.size() > room;
    if (dropsLines) lines.resize(room);

    layout.lineCount = int(lines.size());
    layout.size.y = BlockSize(lines, size).y;
    // With y pointing up, a box of 100 and a block of 40 aligned at 0.5 put the top at 70.
    const float top = layout.size.y + (boxSize.y - layout.size.y) * PointOf(style.alignment).y;
    // Centers capitals in the line: with a line height of 1.2 and a cap height of 0.7, the
    // baseline lies 0.95 em below the top, which leaves 0.25 em above and below them.
    float baseline = top - (style.lineHeight + Fonts().CapHeight(style.font)) / 2 * size;
    for (const Line& line : lines) {
        const bool sticksOut = style.ellipsis && line.width > boxSize.x / size + kToleranceEms;
        PlaceLine(line, sticksOut || (dropsLines && &line == &lines.back()), baseline, boxSize.x, layout);
        baseline -= style.lineHeight * size;
    }
    return layout;
}

void ShapedText::PlaceLine(Line line, bool cut, float baseline, float boxWidth, TextLayout& layout) const {
    const float size = layout.fontSize;
    std::optional<ShapedGlyph> ellipsis;
    if (cut) {
        ellipsis = Fonts().Shape(kEllipsis, style.font).at(0);
        line.width += ellipsis->advance;
        // Spaces before the ellipsis go too, and if nothing else fits, the ellipsis stands alone.
        while (line.end > line.begin && (line.width * size > boxWidth || CharacterAt(line.end - 1) == ' '))
            line.width -= glyphs[--line.end].advance;
        layout.isCut = true;
    }
    layout.size.x = std::max(layout.size.x, line.width * size);

    Vec2 pen((boxWidth - line.width * size) * PointOf(style.alignment).x, baseline);
    std::optional<Color> color;
    const auto place = [&](const ShapedGlyph& glyph) {
        layout.glyphs.push_back({glyph.font, glyph.index, pen + glyph.offset * size, color});
        pen.x += glyph.advance * size;
    };
    for (size_t i = line.begin; i < line.end; ++i) {
        // Colors go by character, and shaping may make fewer or more glyphs than there are
        // characters.
        if (!content.colors.empty()) color = content.colors[size_t(glyphs[i].character)];
        place(glyphs[i]);
    }
    if (ellipsis) place(*ellipsis);
}

}  // namespace fw::ui
