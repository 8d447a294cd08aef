/*
 * Fits elements to the usable screen width, measured in reference units. The base class compares
 * the screen, the area and the element's version late in the frame and applies the subclass's rule
 * only when one has changed. One rule moves the element's edges inwards and back towards their
 * initial offsets, the other raises a layout element's minimum width. Both measure against values
 * stored in OnCreate, so repeated passes do not add up.
 */
#include "game/menu_framework/game_engine_safe_area.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "game/foundation/game_engine_math.h"

namespace fw {
namespace {

/// Smaller differences are ignored, so that rounding does not move an element back and forth.
constexpr float kToleranceUnits = 0.5f;

/// How far an edge must move inwards: by its overhang, or back out by all that it was moved before.
float InwardMove(float overhang, float movedIn) {
    const float move = overhang < -kToleranceUnits ? -std::max(movedIn, 0.0f) : overhang;
    return std::abs(move) > kToleranceUnits ? move : 0;
}

std::string Describe(const Rect& rect) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", rect.x, rect.y, rect.width, rect.height);
}

std::string Describe(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

}  // namespace

Rect GameEngineSafeArea::GetSafeArea() {
    const Vec2 screen = GetScreen().Size();
    return {0, 0, GameEngineMath::ScaleValueWithSource(screen.x, 0, screen.x, 0, kReferenceSize.x),
            GameEngineMath::ScaleValueWithSource(screen.y, 0, screen.y, 0, kReferenceSize.y)};
}

Rect GameEngineSafeAreaBase::GetScreenRectPosition(const ui::Box& rectTransform) {
    // Converts the pivot's position from screen pixels: at x 1136 on a screen 2272 wide it becomes
    // 568. With width 200 and pivot 0.5 the left edge is then 468.
    const float x = rectTransform.GetNode().Position().x * GameEngineSafeArea::kReferenceSize.x / GetScreen().Size().x;
    return {x - rectTransform.Width() * rectTransform.Pivot().x, 0, rectTransform.Width(), 0};
}

void GameEngineSafeAreaBase::OnLateUpdate() {
    const Rect safeArea = GameEngineSafeArea::GetSafeArea();
    if (GetScreen().Size() == lastScreenSize && safeArea == lastSafeArea && GetBox().Version() == lastVersion) return;
    lastScreenSize = GetScreen().Size();
    lastSafeArea = safeArea;
    // Stored before the rule runs, so a move made by the rule counts as a change and is checked
    // again in the next frame. The tolerance in InwardMove lets this settle.
    lastVersion = GetBox().Version();
    ApplySafeArea(safeArea);
}

void GameEngineSafeAreaInset::OnCreate() {
    // The baseline that tells how far an edge has been moved in, and so how far it may go back.
    initialOffsetMin = GetBox().OffsetMin();
    initialOffsetMax = GetBox().OffsetMax();
}

void GameEngineSafeAreaInset::ApplySafeArea(const Rect& safeArea) {
    if (debug) LogState(safeArea);
    ui::Box& box = GetBox();
    const Rect rect = GetScreenRectPosition(box);
    const float left = InwardMove(safeArea.x - rect.x, box.OffsetMin().x - initialOffsetMin.x);
    // Mirrors the left side; the sign flips because inwards is towards smaller x here.
    const float right = -InwardMove(rect.Max().x - safeArea.Max().x, initialOffsetMax.x - box.OffsetMax().x);

    Vec2 minShift, maxShift;
    if (left != 0) {
        if (debug) LogInfo("inset left by {}", FormatReal(left));
        minShift.x = left;
        // An element from -20 to 180 has `left` at 20. Inset makes it 0 to 180, and Move makes it
        // 0 to 200.
        if (insetLeft == InsetMode::Move) maxShift.x = left;
    }
    if (right != 0) {
        if (debug) LogInfo("inset right by {}", FormatReal(right));
        maxShift.x = right;
        if (insetRight == InsetMode::Move) minShift.x = right;
    }
    if (left != 0 || right != 0) box.SetOffsets(box.OffsetMin() + minShift, box.OffsetMax() + maxShift);
}

void GameEngineSafeAreaInset::LogState(const Rect& safeArea) const {
    const Rect rect = GetScreenRectPosition(GetBox());
    LogInfo("SafeArea  : {}", Describe(safeArea));
    LogInfo("ScreenRect: {}, left: {}, right: {}", Describe(rect), FormatReal(rect.x), FormatReal(rect.Max().x));
    LogInfo("initialOffsetMin: {}, max: {}", Describe(initialOffsetMin), Describe(initialOffsetMax));
    LogInfo("currentOffsetMin: {}, max: {}", Describe(GetBox().OffsetMin()), Describe(GetBox().OffsetMax()));
}

void GameEngineSafeAreaAdjustLayoutElement::OnCreate() {
    layoutElement = GetNode().Get<ui::LayoutElement>();
    if (layoutElement) initialLayoutElementMinimumSize = layoutElement->MinSize().x;
}

void GameEngineSafeAreaAdjustLayoutElement::ApplySafeArea(const Rect& safeArea) {
    if (!layoutElement) return;
    const Rect rect = GetScreenRectPosition(GetBox());
    // Adds to the initial minimum, not the current one: with the usable edge at 1136, a right edge
    // at 1156 and an initial minimum of 100, the result is 120 on every pass.
    if (insetRight == InsetMode::Enlarge)
        layoutElement->SetMinWidth(rect.Max().x - safeArea.Max().x + initialLayoutElementMinimumSize);
    else if (insetLeft == InsetMode::Enlarge)
        layoutElement->SetMinWidth(safeArea.x - rect.x + initialLayoutElementMinimumSize);
}

}  // namespace fw
