/*
 * Paints shapes, icons, text and pictures into one texture on the CPU and hands it out as a
 * sprite. Disc, Ring and Slab describe themselves by the distance from their edge and go through
 * Shape, which turns it into coverage; Line is a Slab. Icon and Text read their coverage from
 * glyph textures, and all of these end in Cover, which blends the pixels, while Stamp blends by
 * itself. Calls paint in order, so a later one lies on top.
 */
#include "content/kit/sketch.h"

#include "engine/core/text.h"
#include "engine/ui/font.h"

namespace fw::kit {
namespace {

// Blends colours whose channels are not multiplied by alpha. The resulting alpha is a divisor, so
// `top` must not be fully transparent; both callers check that. With 0.5 over 0.5 the alpha is
// 0.75 and the top colour weighs 0.5 / 0.75 = 0.67.
Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    return Lerp(bottom, top, top.a / alpha).WithAlpha(alpha);
}

}  // namespace

Sketch::Sketch(int width, int height, Color background)
    : texture(std::make_shared<Texture>(width, height, Pack(background))), pixelsPerUnit(float(width) / 100) {
    texture->filter = Texture::Filter::Mipmapped;
}

Sketch& Sketch::Disc(Vec2 center, float radius, Color color) {
    return Shape(center, radius, color, [=](Vec2 offset) { return Length(offset) - radius; });
}

Sketch& Sketch::Ring(Vec2 center, float radius, float thickness, Color color) {
    return Shape(center, radius + thickness, color,
                 [=](Vec2 offset) { return std::abs(Length(offset) - radius) - thickness / 2; });
}

Sketch& Sketch::Line(Vec2 from, Vec2 to, float thickness, Color color) {
    const Vec2 way = to - from;
    const float angle = std::atan2(way.y, way.x) * kRadToDeg;
    // Half the thickness is added at each end, and the corner radius rounds those ends into half
    // circles around `from` and `to`.
    return Slab((from + to) / 2.0f, {Length(way) + thickness, thickness}, thickness / 2, color, angle);
}

Sketch& Sketch::Slab(Vec2 center, Vec2 size, float cornerRadius, Color color, float angle) {
    const Vec2 along{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
    return Shape(center, Length(size) / 2, color, [=](Vec2 offset) {
        const Vec2 local{Dot(offset, along), Dot(offset, Vec2{-along.y, along.x})};
        // Measured from the centre of the corner's arc. For size {20, 10}, corner 2 and a point at
        // {12, 0} this is {4, -3}, so the distance is 4 + 0 - 2 = 2, as far as the point lies
        // beyond the side at 10.
        const Vec2 outside = glm::abs(local) - size / 2.0f + cornerRadius;
        return Length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f) - cornerRadius;
    });
}

Sketch& Sketch::Icon(std::string_view name, Vec2 center, float size, Color color) {
    const TexturePtr glyph = ui::IconSprite(name, kWhite, CeilToInt(size * pixelsPerUnit))->texture;
    Cover(center, size / 2, color, [&](Vec2 offset) { return glyph->Sample(offset / size + 0.5f).a; });
    return *this;
}

Sketch& Sketch::Text(std::string_view text, Vec2 center, float size, Color color) {
    const std::vector<ui::ShapedGlyph> glyphs = ui::Fonts().Shape(DecodeUtf8(text), ui::Font::Heading);
    Vec2 pen = center - Vec2{0, ui::Fonts().CapHeight(ui::Font::Heading) * size / 2};
    // Advances are in ems. Half of their sum goes to the left of the centre, so the line is
    // measured before a glyph is painted.
    for (const ui::ShapedGlyph& glyph : glyphs) pen.x -= glyph.advance * size / 2;

    for (const ui::ShapedGlyph& glyph : glyphs) {
        const ui::GlyphImage image = ui::Fonts().Rasterize(glyph.font, glyph.index, {size * pixelsPerUnit});
        const Vec2 extent = image.bounds.Size() / pixelsPerUnit;
        const auto coverage = [&](Vec2 offset) {
            const Vec2 within = offset / extent + 0.5f;
            // Cover visits a square, which reaches beyond a narrow glyph's image; there the
            // coordinates would leave this glyph's part of the texture.
            if (!Rect{0, 0, 1, 1}.Contains(within)) return 0.0f;
            return image.texture->Sample(image.uv.Min() + within * image.uv.Size()).a;
        };
        const Vec2 middle = pen + glyph.offset * size + image.bounds.Center() / pixelsPerUnit;
        if (image.texture) Cover(middle, std::max(extent.x, extent.y) / 2, color, coverage);
        pen.x += glyph.advance * size;
    }
    return *this;
}

Sketch& Sketch::Stamp(const Texture& picture, Vec2 center, float size) {
    // A copy, so that resizing leaves the caller's picture as it is.
    Texture scaled = picture;
    const glm::ivec2 pixels = picture.Size() * (size * pixelsPerUnit / float(picture.Width()));
    scaled.Resize(pixels.x, pixels.y);
    const glm::ivec2 corner = glm::ivec2(center * pixelsPerUnit) - pixels / 2;
    for (int y = 0; y < pixels.y; ++y)
        for (int x = 0; x < pixels.x; ++x)
            if (const Color color = scaled.Pixel(x, y); color.a > 0)
                texture->SetPixel(corner.x + x, corner.y + y, Over(color, texture->Pixel(corner.x + x, corner.y + y)));
    return *this;
}

Sketch& Sketch::Shape(Vec2 center, float reach, Color color, const std::function<float(Vec2)>& distance) {
    // Lets the edge fade over one pixel: a pixel centre on the edge is half covered, one that lies
    // half a pixel inside is full.
    Cover(center, reach, color, [&](Vec2 offset) { return Clamp01(0.5f - distance(offset) * pixelsPerUnit); });
    return *this;
}

void Sketch::Cover(Vec2 center, float reach, Color color, const std::function<float(Vec2)>& coverage) {
    // The extra pixels leave room for the soft edge. The bounds are clamped to the texture, so a
    // shape that lies outside it leaves the loops empty.
    const glm::ivec2 first = glm::max((center - reach) * pixelsPerUnit - 1.0f, 0.0f);
    const glm::ivec2 end = glm::min((center + reach) * pixelsPerUnit + 2.0f, texture->Size());
    const std::span<Color32> pixels = texture->EditPixels();
    const Color32 solid = Pack(color);
    const Color32 clear = Pack(color.WithAlpha(0));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const float alpha = color.a * coverage((Vec2(x, y) + 0.5f) / pixelsPerUnit - center);
            Color32& pixel = pixels[y * texture->Width() + x];
            if (alpha >= 1)
                pixel = solid;
            else if (alpha > 0)
                pixel = Pack(Over(color.WithAlpha(alpha), Unpack(pixel)));
            else if (pixel.a == 0)
                pixel = clear;  // it takes the colour too, or smoothing would pull a dark fringe out of it
        }
    }
}

SpritePtr Sketch::Finish() const {
    return Sprite::FromTexture(texture);
}

}  // namespace fw::kit
