/*
 * Computes the box corners and screen scale that shapes draw with, and builds a line between two
 * elements from them. The line is left empty unless both ends are set and shown.
 */
#include "game/menu_framework/game_engine_ui_shape.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/menu_framework/game_engine_ui_vertex_helper.h"

namespace fw {
namespace {

float RadiusOf(const ui::Box& box) {
    const Vec2 size = box.Size() * Vec2(box.GetNode().LocalScale());
    return std::min(size.x, size.y) / 2;
}

}  // namespace

void GameEngineUIShape::InitCorners() {
    BottomLeft = GetBox().LocalRect().Min();
    UpRight = GetBox().LocalRect().Max();
}

Vec2 GameEngineUIShape::ScreenScale() const {
    const auto* canvas = GetNode().GetInParents<ui::Canvas>();
    return canvas ? canvas->referenceSize / GetScreen().Size() : Vec2(1);
}

void GameEngineUILineConnection::BuildGeometry(ui::Geometry& geometry) {
    InitCorners();
    geometry.Clear();
    if (!from || !to || !from->GetNode().IsActiveInScene() || !IsTargetShown()) return;

    // Scales from screen pixels, then shifts the origin from the box's corner to its pivot: 1000
    // at scale 0.5 with the corner at -960 gives -460.
    const auto localPoint = [this](const ui::Box& end) {
        return Vec2(end.GetNode().Position()) * ScreenScale().x + BottomLeft;
    };
    const Vec2 start = localPoint(*from), end = localPoint(*to);
    std::array positions{start, end};
    const float length = Distance(start, end);
    // Each end moves in by its radius, 30 / 200 = 0.15 of the way; a length of 0 would divide by
    // zero.
    if (length > 0 && from->GetNode().Get<ui::Image>() && to->GetNode().Get<ui::Image>())
        positions = {Lerp(start, end, RadiusOf(*from) / length), Lerp(end, start, RadiusOf(*to) / length)};
    GameEngineUIVertexHelper::DrawLine(geometry, positions, Width, color);
}

}  // namespace fw
