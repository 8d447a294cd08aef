/*
 * Turns a label's text into glyph quads by way of two caches filled on demand: the shaped text,
 * which depends on text and style, and the arrangement, which depends on the box's size as well.
 * The setters drop both through Invalidate and ask for a new layout. Paint fetches the arrangement
 * and has GlyphPainter draw it up to three times, from back to front: shadow, outline, letters.
 */
#include "engine/ui/label.h"

#include "engine/core/text.h"

namespace fw::ui {
namespace {

/// Below this size, letters are spaced to a third of a pixel.
constexpr float kFinePlacingLimitPixels = 40;
constexpr float kShiftsPerPixel = 3;
/// A label that is being scaled passes through few sizes, so that it does not fill the atlas.
constexpr float kSizesPerDoubling = 3;
constexpr float kLeastPixelSize = 2;

float RoundToQuarter(float value) {
    return std::round(value * 4) / 4;
}

/// Draws a label's glyphs, one layer at a time, in as few batches as the atlas allows.
class GlyphPainter {
public:
    // Chooses the size at which glyphs are rasterised. A font of 20 units at 0.5 units per pixel
    // is 40 pixels on screen. Upright text within the library's limit keeps that size, to a
    // quarter pixel. Other text goes up to the next of three steps per doubling, so that 33 to 40
    // pixels all share 40.25, if the limit allows it. Paint turns away sizes of 0 or less, which
    // the logarithm could not take.
    GlyphPainter(Painter& painter, const TextLayout& layout, Vec2 origin)
        : painter(painter), fonts(Fonts()), layout(layout), origin(origin) {
        const float onScreen = layout.fontSize / painter.PixelSize();
        isExact = painter.IsPixelAligned() && onScreen <= FontLibrary::kMaxPixelSize;
        const float stepped = std::exp2(std::ceil(std::log2(onScreen) * kSizesPerDoubling) / kSizesPerDoubling);
        pixelSize = Clamp(RoundToQuarter(isExact ? onScreen : stepped), kLeastPixelSize, FontLibrary::kMaxPixelSize);
        // In the stepped case the quads are scaled by this, so the text keeps its size on screen
        // whichever step was chosen.
        texelSize = isExact ? painter.PixelSize() : layout.fontSize / pixelSize;
    }

    // Collects quads for as long as the glyphs share an atlas page. The scratch geometry belongs
    // to the painter and is reused, so each batch must be drawn before it is cleared.
    template <class ColorOf>
    void PaintLayer(Vec2 offset, float outlineWidth, ColorOf colorOf) {
        Geometry& geometry = painter.Scratch();
        TexturePtr page;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            const Vec2 wanted = origin + glyph.pen + offset;
            // The quad lands on whole pixels where the painter is aligned; what snapping took away
            // goes into the raster image as a shift.
            const Vec2 pen = painter.Snap(wanted);
            const GlyphImage image =
                fonts.Rasterize(glyph.font, glyph.index,
                                {pixelSize, RoundToQuarter(outlineWidth / texelSize), Shift(wanted.x - pen.x)});
            if (!image.texture) continue;
            if (image.texture != page) {
                // Hands over the old page with the quads that refer to it, and makes the new page
                // current. For the first glyph the page is null and the geometry is empty.
                painter.Draw(geometry, std::exchange(page, image.texture));
                geometry.Clear();
            }
            const Rect quad =
                Rect::FromCorners(pen + image.bounds.Min() * texelSize, pen + image.bounds.Max() * texelSize);
            geometry.AddRect(quad, colorOf(glyph), image.uv);
        }
        painter.Draw(geometry, page);
    }

private:
    // Yields -1/3, 0 or 1/3, so a glyph needs at most three images per size and outline. A
    // remainder of 0.4 pixels gives round(1.2) = 1, hence 1/3; one of 0.5 would round to 2 and is
    // clamped to 1.
    float Shift(float units) const {
        if (!isExact || pixelSize >= kFinePlacingLimitPixels) return 0;
        return Clamp(std::round(units / texelSize * kShiftsPerPixel), -1.0f, 1.0f) / kShiftsPerPixel;
    }

    Painter& painter;
    FontLibrary& fonts;
    const TextLayout& layout;
    Vec2 origin;
    bool isExact;  // one texel covers one pixel
    float pixelSize;
    float texelSize;  // units
};

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text(std::move(text)), style(style) {
    takesHits = false;
}

void Label::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Invalidate();
}

std::string Label::PlainText() const {
    std::u32string characters = style.markup ? ParseMarkup(text).characters : DecodeUtf8(text);
    const bool hadIcons = std::erase_if(characters, IsIconCharacter) > 0;
    const std::string plain = EncodeUtf8(characters);
    // Taking out an icon can leave the blank that set it apart from the words. Without icons,
    // blanks at the ends belong to the text and stay.
    return hadIcons ? std::string(Trim(plain)) : plain;
}

void Label::SetStyle(const TextStyle& value) {
    if (style == value) return;
    style = value;
    Invalidate();
}

template <class T>
void Label::Restyle(T TextStyle::*field, T value) {
    // The exchange stores the new value and returns the old one, so an unchanged value costs no
    // new layout.
    if (std::exchange(style.*field, value) != value) Invalidate();
}

void Label::SetFont(Font font) {
    Restyle(&TextStyle::font, font);
}
void Label::SetFontSize(float size) {
    Restyle(&TextStyle::size, size);
}
void Label::SetAlignment(Align alignment) {
    Restyle(&TextStyle::alignment, alignment);
}
void Label::SetWrap(bool wrap) {
    Restyle(&TextStyle::wrap, wrap);
}
void Label::SetMarkup(bool markup) {
    Restyle(&TextStyle::markup, markup);
}

void Label::Invalidate() {
    shaped.reset();
    layout.reset();
    InvalidateLayout(GetNode());
}

float Label::PreferredWidth() const {
    return Shaped().Measure().x;
}
float Label::PreferredHeight() const {
    // Depends on the box's present width, so the width has to be settled first; the layout queue
    // arranges horizontally before vertically for this.
    return Shaped().Measure(GetBox().Width()).y;
}

const ShapedText& Label::Shaped() const {
    if (!shaped) shaped.emplace(text, style);
    return *shaped;
}

// A resized box does not call Invalidate, so the size is compared here; the shaped text is then
// reused and only arranged anew. The returned reference holds until the next change of text, style
// or size.
const TextLayout& Label::Layout() const {
    const Vec2 size = GetBox().Size();
    if (!layout || layoutSize != size) layout = Shaped().Arrange(size);
    layoutSize = size;
    return *layout;
}

Extent Label::Measure(Axis axis) {
    return {0, axis == kHorizontal ? PreferredWidth() : PreferredHeight(), kNoSize};
}

void Label::Paint(Painter& painter) {
    if (text.empty() || color.a <= 0 || style.size <= 0) return;
    GlyphPainter glyphs(painter, Layout(), GetBox().LocalRect().Min());
    // Shadow, outline and glyphs with a colour of their own take over only the label's alpha, not
    // its hue, so the whole text fades as one.
    const Color fade = kWhite.WithAlpha(color.a);
    // The shadow is drawn with the outline's width, so that it has the silhouette of the outlined
    // text.
    if (effects.shadowColor.a > 0)
        glyphs.PaintLayer(effects.shadowOffset, effects.outlineWidth,
                          [&](const PlacedGlyph&) { return effects.shadowColor * fade; });
    if (effects.outlineWidth > 0)
        glyphs.PaintLayer({}, effects.outlineWidth, [&](const PlacedGlyph&) { return effects.outlineColor * fade; });
    glyphs.PaintLayer({}, 0, [&](const PlacedGlyph& glyph) { return glyph.color ? *glyph.color * fade : color; });
}

}  // namespace fw::ui
