/*
 * Moves each graphic's geometry from its own units to screen pixels, tints it and adds it to the
 * draw list. One ScreenPainter serves the whole list: Begin has to run before a graphic's Paint,
 * as it sets the transform, tint and clip that the painter's other methods use. Graphics are
 * painted in list order, so later ones come after earlier ones in the draw list.
 */
#include "engine/platform/screen.h"
#include "engine/ui/canvases.h"
#include "engine/ui/selectable.h"

namespace fw::ui {
namespace {

// Half a step of an 8-bit channel: anything fainter would round to 0.
constexpr float kLeastVisibleAlpha = 0.5f / 255;
constexpr float kAlignmentTolerance = 1e-4f;

Color32 Tinted(Color32 color, Color tint) {
    return tint == kWhite ? color : Pack(Unpack(color) * tint);
}

class ScreenPainter final : public Painter {
public:
    explicit ScreenPainter(DrawList& list) : list(list), screen(Rect::FromCorners({}, GetScreen().Size())) {}

    /// Answers whether anything of the graphic can be seen.
    bool Begin(const ShownGraphic& shown) {
        const Surroundings& around = shown.surroundings;
        tint = around.tint;
        // A control's state colours only the graphic it names as target, not the others around it.
        if (around.targetedTint && around.targetedTint->tintTarget == shown.graphic)
            tint = tint * around.targetedTint->CurrentTint();
        tint.a *= around.alpha;
        clip = around.clip;

        const Mat4& world = shown.graphic->GetNode().WorldMatrix();
        // The press scale works from the screen's origin, and the offset makes up for that: at
        // 0.9, an offset of (10, 10) keeps the point (100, 100) in place.
        axes = glm::mat2(Vec2(world[0]), Vec2(world[1])) * around.pressScale;
        origin = Vec2(world[3]) * around.pressScale + around.pressOffset;
        scale = std::max(Length(axes[0]), Length(axes[1]));
        // Compares with the plain canvas scale, so a rotated, mirrored or pressed-in graphic is
        // not aligned, and its text is neither snapped nor drawn at its exact size.
        const float deviation = Distance(axes[0], {around.canvasScale, 0}) + Distance(axes[1], {0, around.canvasScale});
        aligned = deviation < kAlignmentTolerance;
        // A determinant of 0 means that the graphic is squashed flat. Ruling it out also keeps
        // `scale` above 0, by which PixelSize and Snap divide.
        return tint.a >= kLeastVisibleAlpha && glm::determinant(axes) != 0;
    }

    void Draw(const Geometry& geometry, const TexturePtr& texture, Blend blend) override {
        placed.clear();
        // Starting from inverted infinities, empty geometry overlaps nothing and is dropped, so
        // callers may draw an empty batch.
        Vec2 min(INFINITY), max(-INFINITY);
        for (const Vertex& vertex : geometry.vertices) {
            const Vec2 position = axes * vertex.position + origin;
            placed.push_back({position, vertex.uv, Tinted(vertex.color, tint)});
            min = glm::min(min, position);
            max = glm::max(max, position);
        }
        const Rect window = clip.value_or(screen);
        const bool overlaps = max.x > window.x && max.y > window.y && min.x < window.Max().x && min.y < window.Max().y;
        if (overlaps) list.AddTriangles({texture, blend, clip}, placed, geometry.indices);
    }

    // Hands out the same buffer each time, so what an earlier call put into it is lost.
    Geometry& Scratch() override {
        scratch.Clear();
        return scratch;
    }

    float PixelSize() const override { return 1 / scale; }
    bool IsPixelAligned() const override { return aligned; }
    Vec2 Snap(Vec2 localPoint) const override {
        // Rounds in screen pixels and converts back: at scale 2 and origin 0.5, a local 3.2 lies
        // at 6.9, snaps to 7 and returns as 3.25.
        return aligned ? (glm::floor(localPoint * scale + origin + 0.5f) - origin) / scale : localPoint;
    }

private:
    DrawList& list;
    Rect screen;
    Geometry scratch;
    std::vector<Vertex2D> placed;

    glm::mat2 axes;
    Vec2 origin;
    float scale = 1;
    bool aligned = false;
    Color tint;
    std::optional<Rect> clip;
};

}  // namespace

void PaintGraphics(const std::vector<ShownGraphic>& graphics, DrawList& list) {
    ScreenPainter painter(list);
    for (const ShownGraphic& shown : graphics)
        if (painter.Begin(shown)) Guarded("painting", [&] { shown.graphic->Paint(painter); });
}

void Graphic::Paint(Painter& painter) {
    Geometry& geometry = painter.Scratch();
    BuildGeometry(geometry);
    painter.Draw(geometry, MainTexture());
}

}  // namespace fw::ui
