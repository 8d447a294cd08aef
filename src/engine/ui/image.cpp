/*
 * Paints a box as a plain shape, a texture or a sprite, with shadow, outline and partial fill.
 * Paint keeps a rectangle and its texture coordinates in one Patch, fits the picture's
 * proportions, cuts both to the filled part, and snaps the rectangle to pixels. The shadow is
 * drawn first, then the picture or shape, and a picture's outline last.
 */
#include "engine/ui/image.h"

#include <array>

namespace fw::ui {
namespace {

/// A part of the box and the part of the picture that it shows.
struct Patch {
    Rect rect;
    Rect uv{0, 0, 1, 1};
};

/// The part that has `share` of the rectangle's size, with the spare room divided at `at`.
Rect PartOf(const Rect& rect, Vec2 share, Vec2 at) {
    // A share of 0.25 at 1 on a width of 100 starts at 75, at 0.5 it starts at 37.5.
    const Vec2 min = rect.Min() + rect.Size() * (1.0f - share) * at;
    return Rect::FromCorners(min, min + rect.Size() * share);
}

// Cropping cuts the picture, while preserving shrinks the box; cropping wins if both are set. A
// square picture in a box of 200 by 100 shows the middle half of its height, or else is drawn 100
// by 100.
void MatchAspect(const Image& image, Vec2 pictureSize, Patch& patch) {
    const Vec2 stretch = patch.rect.Size() / pictureSize;
    if (image.cropToFill)
        patch.uv = PartOf(patch.uv, stretch / std::max(stretch.x, stretch.y), Vec2(0.5f));
    else if (image.preserveAspect)
        patch.rect = PartOf(patch.rect, std::min(stretch.x, stretch.y) / stretch, Vec2(0.5f));
}

// Paint applies this to the box and the texture coordinates alike, so a partial fill uncovers the
// picture instead of squeezing it.
Rect FilledPart(const Image& image, const Rect& rect) {
    const float amount = Clamp01(image.fillAmount);
    const bool sideways = image.fillFrom == FillFrom::Left || image.fillFrom == FillFrom::Right;
    const bool fromFarEdge = image.fillFrom == FillFrom::Right || image.fillFrom == FillFrom::Top;
    return PartOf(rect, sideways ? Vec2(amount, 1) : Vec2(1, amount), Vec2(fromFarEdge ? 1 : 0));
}

/// Moves the rectangle on to whole pixels and gives it a whole size, so that a circle stays one wherever it lies.
Rect Snapped(const Rect& rect, const Painter& painter) {
    const float pixel = painter.PixelSize();
    if (!painter.IsPixelAligned()) return rect;
    const Vec2 min = painter.Snap(rect.Min());
    // Snapping both corners of a square could round its width and height differently, so its size
    // is rounded once for both. The result is never thinner than a pixel.
    const Vec2 max =
        rect.width == rect.height ? min + glm::round(rect.Size() / pixel) * pixel : painter.Snap(rect.Max());
    return Rect::FromCorners(min, glm::max(max, min + pixel));
}

void AddNineSlices(Geometry& geometry, const Rect& rect, const Sprite& sprite, Color color) {
    const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
    // Borders keep their natural size until the box is too small for both, then shrink to fit,
    // separately along each axis. Borders of 40 and 40 texels in 40 units get half a unit per
    // texel. The floor of 1 avoids dividing by zero without borders.
    const Vec2 unitsPerTexel = glm::min(Vec2(1 / sprite.pixelsPerUnit), rect.Size() / glm::max(low + high, Vec2(1)));
    const Rect uv = sprite.Uv();
    const Vec2 texel = 1.0f / sprite.texture->Size();
    const std::array cuts{rect.Min(), rect.Min() + low * unitsPerTexel, rect.Max() - high * unitsPerTexel, rect.Max()};
    const std::array uvCuts{uv.Min(), uv.Min() + low * texel, uv.Max() - high * texel, uv.Max()};
    // Rows pick y and columns pick x from the four cuts, so corners keep their size and the parts
    // between them stretch.
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto slice = [&](const std::array<Vec2, 4>& at) {
                return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            geometry.AddRect(slice(cuts), color, slice(uvCuts));
        }
    }
}

void AddPatch(Geometry& geometry, const Patch& patch, const Shape& shape, Color color, const Painter& painter) {
    // On the pixel grid a plain rectangle has sharp edges already, so one quad does. Once turned
    // or scaled it needs the smoothed edge of AddShape.
    if (shape == Shape{} && painter.IsPixelAligned())
        geometry.AddRect(patch.rect, color, patch.uv);
    else
        AddShape(geometry, patch.rect, shape, color, painter.PixelSize(), patch.uv);
}

/// The outline goes on top in a draw of its own, or the picture would colour it.
void PaintPicture(const Image& image, const Patch& patch, bool sliced, Painter& painter) {
    Shape fill = image.shape;
    fill.outlineWidth = 0;
    Geometry& geometry = painter.Scratch();
    if (sliced)
        AddNineSlices(geometry, patch.rect, *image.sprite, image.color);
    else
        AddPatch(geometry, patch, fill, image.color, painter);
    painter.Draw(geometry, image.MainTexture(), image.blend);

    const Shape outline{.radius = image.shape.radius,
                        .hollow = true,
                        .outlineWidth = image.shape.outlineWidth,
                        .outlineColor = image.shape.outlineColor};
    // The buffer is used again, so Draw must be done with it by the time it returns.
    geometry.Clear();
    AddShape(geometry, patch.rect, outline, kWhite, painter.PixelSize());
    painter.Draw(geometry);
}

}  // namespace

void Image::Paint(Painter& painter) {
    const TexturePtr picture = MainTexture();
    Patch patch{GetBox().LocalRect()};
    if ((!picture && hideWhenEmpty) || fillAmount <= 0 || patch.rect.width <= 0 || patch.rect.height <= 0) return;
    // A clear colour still leaves the outline to draw, as that has a colour of its own.
    if (color.a <= 0 && shape.outlineWidth <= 0) return;

    const bool showsSprite = picture && sprite;
    if (showsSprite) patch.uv = sprite->Uv();
    // A sprite may be just a part of its texture, so its own size sets the proportions.
    if (picture) MatchAspect(*this, showsSprite ? sprite->rect.Size() : picture->Size(), patch);
    // Snapping comes after the cut, so the moving edge of a partial fill also lands on a whole
    // pixel.
    patch = {Snapped(FilledPart(*this, patch.rect), painter), FilledPart(*this, patch.uv)};

    Geometry& geometry = painter.Scratch();
    // Added first so that it lies beneath. Without a picture, shadow and shape go out in one
    // untextured draw.
    AddShadow(geometry, patch.rect, shape, color.a, painter.PixelSize());
    if (!picture) AddPatch(geometry, patch, shape, color, painter);
    painter.Draw(geometry, {}, blend);
    if (picture) PaintPicture(*this, patch, showsSprite && sprite->border != SpriteBorder{}, painter);
}

TexturePtr Image::MainTexture() const {
    return sprite ? sprite->texture : texture;
}

}  // namespace fw::ui
