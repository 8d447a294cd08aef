#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace fw::ui {

/// League Spartan bold; Roboto regular and bold; Material Design Icons. What one lacks is taken from the others, and
/// letters that none of them has (Chinese, Japanese, Korean) from Droid Sans Fallback.
enum class Font : uint8_t { Heading, Body, BodyBold, Icons, Fallback };

/// One glyph of a shaped line. Lengths are in ems, so they hold for every size.
struct ShapedGlyph {
    Font font;
    uint32_t index;  // within the font
    int character;   // the first character that it stands for
    float advance;
    Vec2 offset;  // from the pen on the baseline
};

/// How to turn a glyph into pixels.
struct GlyphRaster {
    float pixelSize = 32;  // pixels per em
    float outline = 0;     // pixels by which it is widened all round
    float shift = 0;       // a fraction of a pixel to the right
};

/// A glyph in an atlas: white, with its coverage in alpha.
struct GlyphImage {
    TexturePtr texture;  // null for a blank. Holding it keeps `uv` valid.
    Rect uv;
    Rect bounds;  // pixels from the pen on the baseline, y up
};

/// Shapes and rasterises text. It needs no graphics device.
class FontLibrary {
public:
    /// Text is rasterised no larger than this, and stretched beyond it.
    static constexpr float kMaxPixelSize = 512;

    FontLibrary();
    ~FontLibrary();

    /// Shapes one line from left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view line, Font font);
    /// The height of the capitals, in ems.
    float CapHeight(Font font);
    GlyphImage Rasterize(Font font, uint32_t glyphIndex, const GlyphRaster& raster);

    /// The character of the icon of that name: "bike", "chevron-left".
    std::optional<char32_t> FindIcon(std::string_view name);
    /// The icon's em square as a picture.
    TexturePtr DrawIcon(char32_t icon, Color color, int pixels);

    /// The texels of the atlas's pages since it last started afresh.
    size_t AtlasTexels() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The running game's fonts.
FontLibrary& Fonts();

/// The icon as a piece of text, which any label can show alone or among words. An unknown name throws.
std::string Icon(std::string_view name);
/// The icon as a square picture of its own, for where a sprite is wanted. An unknown name throws.
SpritePtr IconSprite(std::string_view name, Color color = kWhite, int pixels = 128);
bool IsIconCharacter(char32_t character);

}  // namespace fw::ui
