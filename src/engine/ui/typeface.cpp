/*
 * Turns characters into glyphs and glyphs into coverage bitmaps. The constructor opens the same
 * font file twice, with FreeType for metrics and outlines and with HarfBuzz for shaping. Shape
 * yields glyph indices with advances and offsets in ems, free of any pixel size, and Rasterize
 * draws such an index at a given size. Rasterize changes the size and glyph slot of the one
 * FreeType face, so calls on the same object must not overlap.
 */
#include "engine/ui/typeface.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace fw::ui {
namespace {

/// By Font.
constexpr std::array kFiles{
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};

/// Without ligatures, a caret and letter spacing work between any two letters.
constexpr std::array kFeatures{
    hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

/// FreeType counts 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // For example, 1.5 pixels become 96.
    return RoundToInt(pixels * 64);
}

// The font keeps a reference to its face and the face to its blob, so the local handles may go on
// return. The scale stays at HarfBuzz's default, the font's units per em, which is why Shape
// divides by that.
std::shared_ptr<hb_font_t> OpenShaper(const char* file) {
    const std::shared_ptr<hb_blob_t> blob(hb_blob_create_from_file(file), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> face(hb_face_create(blob.get(), 0), hb_face_destroy);
    return {hb_font_create(face.get()), hb_font_destroy};
}

void Widen(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // On success this frees the old glyph and puts its outer border in its place, hence the
    // reference parameter.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBottomUp(const FT_BitmapGlyphRec& glyph) {
    const int width = int(glyph.bitmap.width), height = int(glyph.bitmap.rows);
    // FreeType gives the height of the top row above the baseline. With a top of 10 and 12 rows
    // the origin's y is -2, two rows below the baseline.
    GlyphBitmap bitmap{.origin = {glyph.left, glyph.top - height}, .size = {width, height}};
    for (int row = height - 1; row >= 0 && width > 0; --row) {
        // Rows are stepped by pitch but copied by width, so padding at the end of a row is left
        // out.
        const uint8_t* source = glyph.bitmap.buffer + ptrdiff_t(row) * glyph.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), source, source + width);
    }
    return bitmap;
}

}  // namespace

Typeface::Typeface(Font font) : font(font) {
    const char* file = kFiles[size_t(font)];
    FT_Library newLibrary = nullptr;
    if (FT_Init_FreeType(&newLibrary) != 0) throw std::runtime_error("FreeType did not start");
    library = {newLibrary, FT_Done_FreeType};
    FT_Face newFace = nullptr;
    if (FT_New_Face(newLibrary, file, 0, &newFace) != 0)
        throw std::runtime_error(fmt::format("Cannot read the font {}", file));
    // The face is declared after the library and so is destroyed before it; the library would
    // otherwise free the face first and leave a dangling pointer.
    face = {newFace, FT_Done_Face};
    shaper = OpenShaper(file);

    // Unscaled metrics are in font units: an H 700 units high in an em of 1000 gives 0.7. A font
    // without an H keeps the default.
    if (Has('H') && FT_Load_Char(newFace, 'H', FT_LOAD_NO_SCALE) == 0)
        capHeight = float(face->glyph->metrics.horiBearingY) / float(face->units_per_EM);
}

bool Typeface::Has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(face.get(), character) != 0;
}

// FreeType maps only from character to glyph, so this walks the whole character map and returns
// the first match. An unknown name gives index 0, which also ends the walk, and so finds nothing.
std::optional<char32_t> Typeface::CharacterOfGlyphNamed(const std::string& name) const {
    const FT_UInt wanted = FT_Get_Name_Index(face.get(), name.c_str());
    FT_UInt glyph = 0;
    for (FT_ULong character = FT_Get_First_Char(face.get(), &glyph); glyph != 0;
         character = FT_Get_Next_Char(face.get(), character, &glyph))
        if (glyph == wanted) return char32_t(character);
    return std::nullopt;
}

float Typeface::Middle() const {
    // The descender is negative below the baseline: 900 and -300 in an em of 1000 give 0.3.
    return float(face->ascender + face->descender) / 2 / float(face->units_per_EM);
}

void Typeface::Shape(std::u32string_view line, size_t first, size_t count, std::vector<ShapedGlyph>& glyphs) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster is the index in the whole line, not in the run, so each glyph leads back to its
    // character even when `first` is above 0.
    for (size_t i = first; i < first + count; ++i) hb_buffer_add(buffer.get(), line[i], unsigned(i));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script; the direction and language above stay.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper.get(), buffer.get(), kFeatures.data(), kFeatures.size());

    unsigned glyphCount = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &glyphCount);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const auto em = float(face->units_per_EM);
    for (unsigned i = 0; i < glyphCount; ++i)
        glyphs.push_back({font, infos[i].codepoint, int(infos[i].cluster), float(positions[i].x_advance) / em,
                          Vec2(positions[i].x_offset, positions[i].y_offset) / em});
}

GlyphBitmap Typeface::Rasterize(uint32_t glyphIndex, const GlyphRaster& raster) {
    FT_Glyph glyph = nullptr;
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, at which a
    // point is a pixel.
    if (FT_Set_Char_Size(face.get(), 0, ToFixed(raster.pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(face.get(), glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // Must come before FT_Get_Glyph, which copies the outline out of the slot.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(raster.shift), 0);
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (raster.outline > 0) Widen(library.get(), glyph, raster.outline);

    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Taken into ownership only now, because the conversion replaces the pointer on success and
    // leaves the old glyph on failure. Either way the final one is freed once.
    const std::shared_ptr<FT_GlyphRec> owned(glyph, FT_Done_Glyph);
    return rendered ? CopyBottomUp(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

}  // namespace fw::ui
