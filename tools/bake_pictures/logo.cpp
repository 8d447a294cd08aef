/*
 * Paints the logo's lettering and its wheel with Sketch, without the scene or a camera. The
 * lettering goes through whole-canvas textures: each word is coloured, both are joined into one
 * face, the face's silhouette becomes a dark backing, and the finished stack is slanted in one go
 * so that all its layers share the slope.
 */
#include "bake_pictures/baker.h"
#include "content/kit/sketch.h"
#include "content/kit/theme.h"

namespace fw::bake {
namespace {

using kit::Sketch;

constexpr int kWidth = 900, kHeight = 540;
// Sketch coordinates count 100 units across the width, so a unit is 9 pixels here and the canvas
// is 100 x 60 units.
constexpr float kPixelsPerUnit = kWidth / 100.0f;
constexpr Vec2 kMiddle{50, 30};

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

/// A word whose colour runs from its top to its foot.
Texture Word(const char* text, Vec2 center, float size, Color top, Color foot) {
    // The text is drawn in white only for its alpha; the loop replaces the colour of every pixel
    // and keeps that alpha, and with it the smooth edges.
    Texture word = *Sketch(kWidth, kHeight).Text(text, center, size, kWhite).Finish()->texture;
    for (int y = 0; y < kHeight; ++y) {
        const float height = InverseLerp(center.y - size * 0.3f, center.y + size * 0.3f, float(y) / kPixelsPerUnit);
        for (int x = 0; x < kWidth; ++x) word.SetPixel(x, y, Lerp(foot, top, height).WithAlpha(word.Pixel(x, y).a));
    }
    return word;
}

/// The picture's silhouette, widened all round and drawn out downwards.
Texture Backing(const Texture& picture, float width, float depth, Color color) {
    std::vector<glm::ivec2> offsets;
    // 40 directions with three drops each give 120 copies of the picture. The copy at half depth
    // helps to fill the space between the upper and the lower ring.
    for (float angle = 0; angle < 360; angle += 9)
        for (const float drop : {0.0f, depth / 2, depth})
            offsets.emplace_back(glm::round((Heading(angle) * width + Vec2{0, drop}) * kPixelsPerUnit));

    Texture backing(kWidth, kHeight, Pack(color.WithAlpha(0)));
    const auto source = picture.Pixels();
    const auto target = backing.EditPixels();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t alpha = source[y * kWidth + x].a;
            if (alpha == 0) continue;
            for (const glm::ivec2& offset : offsets) {
                const glm::ivec2 at = glm::clamp(glm::ivec2{x, y} - offset, {0, 0}, {kWidth - 1, kHeight - 1});
                // Copies overlap, so the strongest alpha wins; otherwise the faint edge of a later
                // copy would cut into a solid part.
                uint8_t& covered = target[at.y * kWidth + at.x].a;
                covered = std::max(covered, alpha);
            }
        }
    }
    return backing;
}

Texture Slanted(const Texture& upright) {
    // Rows shift in proportion to their distance from the middle one: the top row moves 0.17 *
    // 270, about 46 pixels, to the right, and the bottom row as far to the left.
    constexpr float kSlant = 0.17f;
    Texture slanted(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            slanted.SetPixel(x, y,
                             upright.Sample((Vec2(x - kSlant * (y - kHeight / 2.0f), y) + 0.5f) / upright.Size()));
    return slanted;
}

Texture Lettering() {
    Sketch face(kWidth, kHeight);
    face.Stamp(Word("FREE", {36, 44.5f}, 22, kWhite, Color::Hex(0xBFE4FF)), kMiddle, 100);
    face.Stamp(Word("WHEEL", {50, 25}, 23.5f, Color::Hex(0xFFDF52), Color::Hex(0xFF7A12)), kMiddle, 100);
    const Texture words = *face.Finish()->texture;

    // Later layers cover earlier ones: the slab, the backing, the words, then the small line on
    // the slab.
    Sketch logo(kWidth, kHeight, kit::kNavy.WithAlpha(0));
    logo.Slab({52, 8.5f}, {72, 10}, 2, kit::kNavy).Stamp(Backing(words, 1.9f, 1.8f, kit::kNavy), kMiddle, 100);
    logo.Stamp(words, kMiddle, 100).Text("STICKMAN BIKE RACING", {52, 8.3f}, 5, kWhite);
    return Slanted(*logo.Finish()->texture);
}

Texture Wheel() {
    constexpr Vec2 kHub{50};
    Sketch wheel(300, 300);
    for (float angle = 0; angle < 360; angle += 15)
        wheel.Slab(kHub + Heading(angle) * 45.0f, {8, 7}, 1.5f, kit::kNavy, angle);
    // All navy strokes go down before the white ones, so no dark edge crosses a white spoke. With
    // angle 0 and lacing 55, a spoke runs from 55 degrees at radius 6 to 11 degrees at radius 32.
    for (const auto& [thickness, color] : {std::pair{4.4f, kit::kNavy}, {1.8f, kWhite}})
        for (float angle = 0; angle < 360; angle += 45)
            for (const float lacing : {-55.0f, 55.0f})
                wheel.Line(kHub + Heading(angle + lacing) * 6.0f, kHub + Heading(angle + lacing / 5) * 32.0f, thickness,
                           color);
    // The rings and discs come after the spokes to cover their ends.
    wheel.Ring(kHub, 37.5f, 17, kit::kNavy).Ring(kHub, 34, 5.5f, kit::kOrange);
    return *wheel.Disc(kHub, 10.5f, kit::kNavy)
                .Disc(kHub, 7, kit::kGold)
                .Disc(kHub, 2.5f, kit::kNavy)
                .Finish()
                ->texture;
}

}  // namespace

void PaintLogo(const Save& save) {
    save("front/logo", Lettering());
    save("front/logo_wheel", Wheel());
}

}  // namespace fw::bake
