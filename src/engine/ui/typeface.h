#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace fw::ui {

/// A glyph's coverage, row after row from the bottom.
struct GlyphBitmap {
    glm::ivec2 origin{0};  // of its bottom left corner, from the pen
    glm::ivec2 size{0};
    std::vector<uint8_t> coverage;
};

/// One font file. Internal to the UI layer.
class Typeface {
public:
    /// Throws when the file cannot be read.
    explicit Typeface(Font font);

    bool Has(char32_t character) const;
    std::optional<char32_t> CharacterOfGlyphNamed(const std::string& name) const;
    /// In ems.
    float CapHeight() const { return capHeight; }
    /// The height halfway between ascender and descender, in ems.
    float Middle() const;

    /// Appends the glyphs of `count` characters of the line, from `first`.
    void Shape(std::u32string_view line, size_t first, size_t count, std::vector<ShapedGlyph>& glyphs) const;
    GlyphBitmap Rasterize(uint32_t glyphIndex, const GlyphRaster& raster);

private:
    Font font;
    std::shared_ptr<FT_LibraryRec_> library;
    std::shared_ptr<FT_FaceRec_> face;
    std::shared_ptr<hb_font_t> shaper;
    float capHeight = 0.7f;
};

}  // namespace fw::ui
