/*
 * Paints an animated flame in code and puts it on a node. Heat gives the flame's shape at one
 * moment, FlameColor turns that into a colour, and PaintSheet fills a 4 by 4 sheet with 16
 * moments. BuildGhostFlame registers the sheet under a name, shows it on a panel and tells
 * GhostFire how many cells there are.
 */
#include "content/models/ghost_flame.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pictures.h"
#include "engine/scene/node.h"
#include "game/ride/ghost_fire.h"

namespace fw::content {
namespace {

constexpr const char* kSheetName = "ghost_flame";
constexpr int kCellsPerSide = 4;
constexpr int kCellCount = kCellsPerSide * kCellsPerSide;
constexpr int kCellPixels = 64;
constexpr Vec2 kFlameSize{1.1f, 1.4f};  // m

/// Above 0 inside the flame, and 1 at its heart. `point` is in -1..1 across and 0..1 up; the phase makes one turn over
/// the sheet, so that the animation loops.
float Heat(Vec2 point, float phase) {
    constexpr float kBellyHeight = 0.27f, kBellyWidth = 0.7f;
    if (point.y < kBellyHeight) return 1 - Length(Vec2{point.x / kBellyWidth, (point.y - kBellyHeight) / 0.25f});

    // At a rise of 0 the sway and the tongues vanish and both formulas give 1 - |x| / 0.7, so the
    // halves join without a seam. The phase may enter only in whole multiples, or the loop would
    // jump.
    const float rise = (point.y - kBellyHeight) / (1 - kBellyHeight);
    const float across = point.x + 0.22f * rise * std::sin(7 * rise - phase);
    const float tongues = 0.15f * rise * std::sin(11 * std::abs(across) + 2 * phase + 1.5f * Sign(across));
    return 1 - std::pow(Length(Vec2{across / kBellyWidth, rise * 1.15f}), 1 - 0.3f * rise) -
           0.5f * rise * std::abs(across) + tongues;
}

Color FlameColor(float heat) {
    constexpr Color kRim = Color::Hex(0x2B6BFF), kBody = Color::Hex(0x3FD2FF), kHeart = Color::Hex(0xE8FFFF);
    // Full opacity comes at 0.08, before the first blend starts at 0.1, so only the rim colour
    // fades out.
    const Color color = Lerp(Lerp(kRim, kBody, InverseLerp(0.1f, 0.16f, heat)), kHeart, InverseLerp(0.33f, 0.4f, heat));
    return color.WithAlpha(InverseLerp(0, 0.08f, heat));
}

SpritePtr PaintSheet() {
    constexpr int kSide = kCellsPerSide * kCellPixels;
    auto sheet = std::make_shared<Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Cells count from the row with the highest y, left to right: pixel (70, 200) is in
            // cell 1.
            const int cell = (kCellsPerSide - 1 - y / kCellPixels) * kCellsPerSide + x / kCellPixels;
            const Vec2 within = (Vec2(x % kCellPixels, y % kCellPixels) + 0.5f) / float(kCellPixels);
            sheet->SetPixel(x, y, FlameColor(Heat({within.x * 2 - 1, within.y}, 2 * kPi * float(cell) / kCellCount)));
        }
    }
    return Sprite::FromTexture(sheet);
}

}  // namespace

GhostFire& BuildGhostFlame(Node& node) {
    if (!Pictures().Find(kSheetName)) Pictures().Register(kSheetName, PaintSheet);
    const MaterialPtr material = MakeMaterial({.texture = Pictures().Get(kSheetName)->texture,
                                               .surface = Surface::Transparent,
                                               .lit = false,
                                               .twoSided = true});
    node.Add<MeshRenderer>(MeshBuilder().Panel({}, kFlameSize).Build(), material).castsShadow = false;

    auto& fire = node.Add<GhostFire>();
    fire.totalCells = kCellCount;
    // 16 cells at this rate make a loop of 0.8 seconds.
    fire.fps = 20;
    fire.positionOffset = {0, 0.22f, 0};
    return fire;
}

}  // namespace fw::content
