/*
 * Lists the running graphics of all running canvases in drawing order, each with the combined
 * effect of the nodes above it: fading, clipping, tint and press scaling. Painting takes this
 * list, and hit tests walk it backwards, so what is drawn last is hit first. The effects are
 * gathered from the root downwards and handed to each child by value, so siblings do not affect
 * each other.
 */
#include "engine/ui/canvases.h"

#include "engine/platform/screen.h"
#include "engine/scene/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace fw::ui {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give a size of zero, never a negative one: 0..10 and 20..30
    // become 20..20.
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

void Enter(const Group& group, Surroundings& surroundings) {
    surroundings.alpha *= Clamp01(group.alpha);
    surroundings.blocksPointer &= group.blocksPointer;
}

void Enter(const Mask& mask, Surroundings& surroundings) {
    const Rect box = mask.GetBox().ScreenRect();
    const Vec2 scale = glm::abs(Vec2(mask.GetNode().WorldScale()));
    // The outset is in the mask's own units, so it is scaled to pixels before it widens the
    // window. Rounding puts the clip edges on whole pixels.
    const Rect window = Rect::FromCorners(glm::round(box.Min() - Vec2(mask.outset.left, mask.outset.bottom) * scale),
                                          glm::round(box.Max() + Vec2(mask.outset.right, mask.outset.top) * scale));
    surroundings.clip = Intersection(window, surroundings.clip.value_or(window));
}

void Enter(const Selectable& selectable, Surroundings& surroundings) {
    // With a target, the tint is only noted, and a nearer selectable replaces it. Without one, it
    // multiplies into everything below.
    if (selectable.tintTarget)
        surroundings.targetedTint = &selectable;
    else
        surroundings.tint = surroundings.tint * selectable.CurrentTint();

    const float scale = selectable.CurrentScale();
    if (scale == 1) return;
    // Keeps the selectable's centre in place: at centre 100 and scale 0.9 the offset is 10, and
    // 100 * 0.9 + 10 is 100 again. The offset needs the outer scale, so it must be updated before
    // pressScale.
    surroundings.pressOffset += selectable.GetBox().ScreenRect().Center() * (1 - scale) * surroundings.pressScale;
    surroundings.pressScale *= scale;
}

void EnterNode(const Node& node, Surroundings& surroundings) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        // A box is none of the three types below, so this spares it the casts.
        if (!component.IsEnabled() || typeid(component) == typeid(Box)) continue;
        if (const auto* group = dynamic_cast<const Group*>(&component)) Enter(*group, surroundings);
        if (const auto* mask = dynamic_cast<const Mask*>(&component)) Enter(*mask, surroundings);
        if (const auto* selectable = dynamic_cast<const Selectable*>(&component)) Enter(*selectable, surroundings);
    }
}

void EnterAncestors(const Node& node, Surroundings& surroundings) {
    if (!node.Parent()) return;
    // The recursion comes first so that effects are entered from the root inwards, as the press
    // offset and the nearest targeted tint require.
    EnterAncestors(*node.Parent(), surroundings);
    EnterNode(*node.Parent(), surroundings);
}

void Collect(const Node& node, Surroundings surroundings, std::vector<ShownGraphic>& shown) {
    EnterNode(node, surroundings);
    for (int i = 0; i < node.ComponentCount(); ++i)
        if (auto* graphic = dynamic_cast<Graphic*>(&node.ComponentAt(i)); graphic && graphic->IsRunning())
            shown.push_back({graphic, surroundings});
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        // A nested canvas is skipped because Graphics lists it separately, at its own place in the
        // order.
        if (child.IsActive() && !child.Get<Canvas>()) Collect(child, surroundings, shown);
    }
}

}  // namespace

std::optional<Rect> ShownGraphic::VisibleRect() const {
    const Rect screen = Rect::FromCorners({}, GetScreen().Size());
    const Rect window = Intersection(screen, surroundings.clip.value_or(screen));
    const Rect visible = Intersection(window, graphic->GetBox().ScreenRect());
    // Rectangles that only touch have no visible part.
    return visible.width > 0 && visible.height > 0 ? std::optional(visible) : std::nullopt;
}

Canvases::Canvases() {
    // The callback keeps `this`, so this object must stay in place for as long as the layer may
    // paint.
    Service<ScreenLayer>().paint = [this](DrawList& list) { PaintGraphics(Graphics(), list); };
}

void Canvases::Add(Canvas& canvas) {
    // Drops canvases that have been destroyed. The rest keep their order of creation, which
    // Graphics relies on for equal sort orders.
    std::erase_if(canvases, [](const Handle<Canvas>& old) { return !old; });
    canvases.emplace_back(canvas);
}

void Canvases::FitScreen() {
    if (screenSize == GetScreen().Size()) return;
    screenSize = GetScreen().Size();
    // Works on a copy, because fitting can raise onResized and a listener may create a canvas. The
    // check covers one destroyed along the way.
    for (const Handle<Canvas>& canvas : std::vector(canvases))
        if (canvas) canvas->FitScreen();
}

std::vector<ShownGraphic> Canvases::Graphics() const {
    std::vector<const Canvas*> running;
    for (const Handle<Canvas>& canvas : canvases)
        if (canvas && canvas->IsRunning()) running.push_back(canvas);
    std::ranges::stable_sort(running, {}, &Canvas::sortOrder);

    std::vector<ShownGraphic> shown;
    for (const Canvas* canvas : running) {
        Surroundings surroundings{.canvasScale = canvas->ScaleFactor()};
        EnterAncestors(canvas->GetNode(), surroundings);
        Collect(canvas->GetNode(), surroundings, shown);
    }
    return shown;
}

std::vector<Selectable*> Canvases::Selectables() const {
    std::vector<Selectable*> found;
    for (const Handle<Canvas>& canvas : canvases) {
        // The search below an outermost canvas already reaches the nested ones, which would
        // otherwise be listed twice.
        if (!canvas || !canvas->IsRunning() || !canvas->IsOutermost()) continue;
        for (Selectable* selectable : canvas->GetNode().GetAllInChildren<Selectable>())
            if (selectable->IsRunning()) found.push_back(selectable);
    }
    return found;
}

Node* TopmostHit(const std::vector<ShownGraphic>& graphics, Vec2 screenPoint) {
    for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {
        const auto& [graphic, surroundings] = *shown;
        // A graphic that fails a test is passed over, not treated as an obstacle, so the search
        // goes on to those behind it.
        if (!graphic->takesHits || !surroundings.blocksPointer) continue;
        if (surroundings.clip && !surroundings.clip->Contains(screenPoint)) continue;
        if (graphic->GetBox().Contains(screenPoint) && !Events().IsBlocked(graphic->GetNode()))
            return &graphic->GetNode();
    }
    return nullptr;
}

}  // namespace fw::ui
