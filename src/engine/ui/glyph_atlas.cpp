/*
 * Finds room for each glyph on a shared page, copies its coverage there, and returns where it lies
 * in the texture and around the pen. Rows fill from left to right and stack upwards; when a page
 * has no room left, another takes its place and the atlas lets go of the old one.
 */
#include "engine/ui/glyph_atlas.h"

namespace fw::ui {
namespace {

/// Small, because every new glyph sends its whole page to the graphics card again.
constexpr int kPageSidePixels = 512;
/// A clear rim, so that filtering fades a glyph's edge instead of reaching its neighbour.
constexpr int kRimPixels = 1;
constexpr Color32 kClearWhite{255, 255, 255, 0};

}  // namespace

GlyphImage GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    if (bitmap.coverage.empty()) return {};
    const glm::ivec2 size = bitmap.size + 2 * kRimPixels;
    // With its rim, a glyph of 254 pixels still shares a page, while one of 255 gets a page of
    // exactly its size and leaves the shared one untouched.
    const bool needsOwnPage = std::max(size.x, size.y) > kPageSidePixels / 2;
    // Reserve may replace `page`, so it has to run before `page` is read below.
    const glm::ivec2 corner = needsOwnPage ? glm::ivec2(0) : Reserve(size);
    const TexturePtr texture = needsOwnPage ? NewPage(size) : page;
    CopyGlyph(bitmap, kWhite, *texture, corner + kRimPixels);

    // The bounds include the rim, as the texture coordinates do, so the glyph itself stays in
    // place.
    const Vec2 origin = bitmap.origin - kRimPixels;
    return {texture, Rect::FromCorners(Vec2(corner) / texture->Size(), Vec2(corner + size) / texture->Size()),
            Rect::FromCorners(origin, origin + Vec2(size))};
}

TexturePtr GlyphAtlas::NewPage(glm::ivec2 size) {
    texelCount += size_t(size.x) * size_t(size.y);
    return std::make_shared<Texture>(size.x, size.y, kClearWhite);
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // The new row starts above the tallest glyph of the old one, and its own height starts from
    // zero.
    if (cursor.x + size.x > kPageSidePixels) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (!page || cursor.y + size.y > kPageSidePixels) {
        page = NewPage(glm::ivec2(kPageSidePixels));
        cursor = {0, 0};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

void CopyGlyph(const GlyphBitmap& bitmap, Color color, Texture& target, glm::ivec2 corner) {
    const std::span<Color32> pixels = target.EditPixels();
    // Both limits count in the bitmap's pixels: a corner at -3 skips the first three.
    const glm::ivec2 first = glm::max(-corner, 0);
    const glm::ivec2 end = glm::min(bitmap.size, glm::ivec2(target.Size()) - corner);
    const Color32 ink = Pack(color);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const auto alpha = uint8_t(bitmap.coverage[size_t(y) * size_t(bitmap.size.x) + size_t(x)] * ink.a / 255);
            pixels[size_t(corner.y + y) * size_t(target.Width()) + size_t(corner.x + x)] = {ink.r, ink.g, ink.b, alpha};
        }
    }
}

}  // namespace fw::ui
