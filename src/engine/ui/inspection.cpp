/*
 * Answers what can be read and pressed on screen from the list of graphics that Canvases reports,
 * not by walking the node tree. Both public functions go through that list in its order. The tap
 * search also runs TopmostHit over the same list, so a control counts only if a hit at a concrete
 * pixel leads back to it. Nothing is kept between calls.
 */
#include "engine/ui/inspection.h"

#include "engine/core/text.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvases.h"
#include "engine/ui/dispatch.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace fw::ui {
namespace {

constexpr float kLeastReadableAlpha = 0.05f;
/// Where to try a graphic, as shares of its size: the middle first.
constexpr std::array kProbes{0.5f, 0.15f, 0.85f};

/// Empty for anything but a label that can be read.
std::string ReadableText(const ShownGraphic& shown) {
    const auto* label = dynamic_cast<const Label*>(shown.graphic);
    // Both alphas count together: a label at 0.5 in surroundings at 0.08 comes to 0.04 and is left
    // out.
    if (!label || label->color.a * shown.surroundings.alpha < kLeastReadableAlpha) return {};
    return label->PlainText();
}

// The nearest PointerHandler decides alone. If its node has no Selectable, or one that takes no
// input, the answer is null even when another Selectable sits higher up.
Selectable* PressedThrough(Node* hit) {
    const Node* node = NearestWith<PointerHandler>(hit);
    Selectable* selectable = node ? node->Get<Selectable>() : nullptr;
    return selectable && selectable->AcceptsInput() ? selectable : nullptr;
}

// Tries nine points, row by row. For an area at (100, 200) sized 200 by 40 these begin with (200,
// 220), (130, 220) and (270, 220), then go on at y = 206. Rounding makes each a whole pixel.
std::optional<Vec2> FindTapPoint(const std::vector<ShownGraphic>& graphics, const Rect& area,
                                 const Selectable& target) {
    for (float y : kProbes) {
        for (float x : kProbes) {
            const Vec2 point = glm::round(area.Min() + area.Size() * Vec2(x, y));
            if (PressedThrough(TopmostHit(graphics, point)) == &target) return point;
        }
    }
    return std::nullopt;
}

// Unlike VisibleTexts this does not ask for a VisibleRect, so a label that is masked away still
// adds to the caption.
std::string CaptionOf(const std::vector<ShownGraphic>& graphics, const Selectable& selectable) {
    std::vector<std::string> texts;
    for (const ShownGraphic& shown : graphics)
        if (shown.graphic->GetNode().IsBelow(selectable.GetNode()))
            if (std::string text = ReadableText(shown); !text.empty()) texts.push_back(std::move(text));
    return Join(texts, " ");
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const ShownGraphic& shown : Service<Canvases>().Graphics())
        if (std::string text = ReadableText(shown); !text.empty() && shown.VisibleRect())
            texts.push_back(std::move(text));
    return texts;
}

std::vector<TapTarget> TapTargets() {
    const std::vector<ShownGraphic> graphics = Service<Canvases>().Graphics();
    std::vector<TapTarget> targets;
    for (const ShownGraphic& shown : graphics) {
        Selectable* selectable = shown.graphic->takesHits ? PressedThrough(&shown.graphic->GetNode()) : nullptr;
        // A bare selectable only holds the focus; a tap on it does nothing.
        if (!selectable || typeid(*selectable) == typeid(Selectable)) continue;
        // Only targets already found are skipped, so when one graphic of a control has no
        // reachable point, its next graphic still gets a try.
        if (std::ranges::find(targets, selectable, &TapTarget::selectable) != targets.end()) continue;
        const std::optional<Rect> area = shown.VisibleRect();
        if (const auto point = area ? FindTapPoint(graphics, *area, *selectable) : std::nullopt)
            targets.push_back({selectable, CaptionOf(graphics, *selectable), *point});
    }
    return targets;
}

}  // namespace fw::ui
