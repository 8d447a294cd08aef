/*
 * Splits a line of text into runs by the font that has each character, shapes the runs, and
 * rasterises glyphs into a shared atlas as they are asked for. The font and glyph index that Shape
 * returns are what Rasterize takes. Typefaces, the atlas and the caches in front of it live in
 * State and fill on first use. The free functions at the end reach all this through the
 * FontLibrary service.
 */
#include "engine/ui/font.h"

#include <array>
#include <map>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/runtime.h"
#include "engine/ui/glyph_atlas.h"

namespace fw::ui {
namespace {

// Fallback has to stay the last enumerator, as this count sizes the array of faces.
constexpr size_t kFontCount = size_t(Font::Fallback) + 1;
/// Beyond this the atlas starts afresh, which sheds the sizes of windows and animations gone by.
constexpr size_t kMaxAtlasTexels = size_t{12} << 20;

constexpr char32_t kFirstIcon = 0xF000, kLastIcon = 0xF8FF;

char32_t RequireIcon(std::string_view name) {
    if (const auto icon = Fonts().FindIcon(name)) return *icon;
    throw std::invalid_argument(fmt::format("There is no icon named \"{}\"", name));
}

}  // namespace

struct FontLibrary::State {
    using GlyphKey = std::tuple<uint32_t, Font, float, float, float>;

    // Creates the typeface on first use. The array never reallocates, so the reference stays good
    // while other faces are added.
    Typeface& Face(Font font) {
        std::optional<Typeface>& face = faces[size_t(font)];
        if (!face) face.emplace(font);
        return *face;
    }

    // Tries the wanted font, then BodyBold for headings or Body for the rest, then Heading, then
    // Fallback. If none has the character, the body font is returned all the same.
    Font FontFor(char32_t character, Font wanted) {
        if (IsIconCharacter(character)) return Font::Icons;
        if (wanted != Font::Icons && Face(wanted).Has(character)) return wanted;
        const Font fallback = wanted == Font::Heading ? Font::BodyBold : Font::Body;
        if (Face(fallback).Has(character)) return fallback;
        if (Face(Font::Heading).Has(character)) return Font::Heading;
        return Face(Font::Fallback).Has(character) ? Font::Fallback : fallback;
    }

    std::array<std::optional<Typeface>, kFontCount> faces;
    GlyphAtlas atlas;
    std::map<GlyphKey, GlyphImage> glyphs;
    std::map<std::string, std::optional<char32_t>, std::less<>> icons;
};

FontLibrary::FontLibrary() : state(std::make_unique<State>()) {}
FontLibrary::~FontLibrary() = default;

std::vector<ShapedGlyph> FontLibrary::Shape(std::u32string_view line, Font font) {
    std::vector<ShapedGlyph> glyphs;
    for (size_t first = 0, end = 0; first < line.size(); first = end) {
        const Font runFont = state->FontFor(line[first], font);
        // A run starts with one character already in it, so the loop in Shape always advances.
        for (end = first + 1; end < line.size() && state->FontFor(line[end], font) == runFont;) ++end;
        state->Face(runFont).Shape(line, first, end - first, glyphs);
    }
    // An icon's middle lines up with that of the capitals beside it.
    for (ShapedGlyph& glyph : glyphs)
        if (glyph.font == Font::Icons) glyph.offset.y += CapHeight(font) / 2 - state->Face(Font::Icons).Middle();
    return glyphs;
}

float FontLibrary::CapHeight(Font font) {
    return state->Face(font).CapHeight();
}

GlyphImage FontLibrary::Rasterize(Font font, uint32_t glyphIndex, const GlyphRaster& raster) {
    const State::GlyphKey key{glyphIndex, font, raster.pixelSize, raster.outline, raster.shift};
    if (const auto known = state->glyphs.find(key); known != state->glyphs.end()) return known->second;
    // The limit equals 48 pages of 512 by 512. Atlas and cache go together, because cached images
    // would keep the old pages alive. Images handed out earlier hold their own texture and stay
    // valid.
    if (state->atlas.TexelCount() > kMaxAtlasTexels) {
        state->atlas = {};
        state->glyphs.clear();
    }
    // The right side is evaluated first, so a throw while rasterising leaves no blank entry
    // behind.
    return state->glyphs[key] = state->atlas.Add(state->Face(font).Rasterize(glyphIndex, raster));
}

std::optional<char32_t> FontLibrary::FindIcon(std::string_view name) {
    // Unknown names are remembered too, as empty values, so the typeface is searched once for each
    // name.
    const auto [entry, isNew] = state->icons.try_emplace(std::string(name));
    if (isNew) entry->second = state->Face(Font::Icons).CharacterOfGlyphNamed(entry->first);
    return entry->second;
}

TexturePtr FontLibrary::DrawIcon(char32_t icon, Color color, int pixels) {
    Typeface& face = state->Face(Font::Icons);
    // The ground has the icon's colour at zero alpha, so filtering brings no other colour into the
    // edges.
    auto texture = std::make_shared<Texture>(pixels, pixels, Pack(color.WithAlpha(0)));
    texture->filter = Texture::Filter::Mipmapped;
    const GlyphBitmap bitmap = face.Rasterize(Shape({&icon, 1}, Font::Icons).at(0).index, {float(pixels)});
    // Puts the face's middle at half the height: with a middle of 0.35 em and 128 pixels, the
    // baseline is at row 19.
    const int baseline = RoundToInt((0.5f - face.Middle()) * float(pixels));
    CopyGlyph(bitmap, color, *texture, bitmap.origin + glm::ivec2(0, baseline));
    return texture;
}

size_t FontLibrary::AtlasTexels() const {
    return state->atlas.TexelCount();
}

FontLibrary& Fonts() {
    return Service<FontLibrary>();
}

std::string Icon(std::string_view name) {
    return EncodeUtf8(std::u32string(1, RequireIcon(name)));
}

SpritePtr IconSprite(std::string_view name, Color color, int pixels) {
    return Sprite::FromTexture(Fonts().DrawIcon(RequireIcon(name), color, pixels), Vec2(0.5f), std::string(name));
}

bool IsIconCharacter(char32_t character) {
    return character >= kFirstIcon && character <= kLastIcon;
}

}  // namespace fw::ui
