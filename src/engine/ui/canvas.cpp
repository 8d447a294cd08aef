/*
 * Fits the outermost canvas to the screen and registers each new canvas for drawing. The width in
 * units stays at the reference width, and the height follows from the screen's shape.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvases.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_queue.h"

namespace fw::ui {
namespace {

const Canvas* CanvasAbove(const Node& node) {
    return node.Parent() ? node.Parent()->GetInParents<Canvas>() : nullptr;
}

}  // namespace

float Canvas::ScaleFactor() const {
    const Canvas* outer = CanvasAbove(GetNode());
    return outer ? outer->ScaleFactor() : GetScreen().Size().x / referenceSize.x;
}

bool Canvas::IsOutermost() const {
    return !CanvasAbove(GetNode());
}

void Canvas::OnCreate() {
    // The UI's systems join the tick with its first canvas.
    Service<EventSystem>();
    Service<LayoutQueue>();
    Service<Canvases>().Add(*this);
    FitScreen();
}

void Canvas::FitScreen() {
    if (!IsOutermost()) return;
    const Vec2 screen = GetScreen().Size();
    const float scale = ScaleFactor();
    GetNode().SetLocalScale(Vec3(scale));
    // For a reference width of 1136, a screen of 2272 x 1420 gives scale 2 and a box of 1136 x 710
    // units, centred at pixel (1136, 710).
    GetBox().Place(Align::Center, screen / 2.0f, {referenceSize.x, screen.y / scale});
}

Canvas& AddCanvas(Node& node, int sortOrder) {
    Box& box = BoxOf(node);
    Canvas& canvas = node.Add<Canvas>();
    canvas.sortOrder = sortOrder;
    // A detached outermost canvas keeps its reference size only until OnEnable fits it to the
    // screen.
    if (!canvas.IsOutermost())
        box.Stretch();
    else if (!node.IsActiveInScene())
        box.SetSize(canvas.referenceSize);
    return canvas;
}

}  // namespace fw::ui
