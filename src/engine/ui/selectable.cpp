/*
 * Counts the pointers that hold a control, fades its look after the release, and passes the
 * selection to a neighbor when a move arrives. PressDepth derives tint and scale from pressCount
 * and releaseTime at the moment of asking, so no update per frame is needed. Button compares
 * IsPressed before and after the base handlers run, which turns the count into single onPress and
 * onRelease events.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvases.h"
#include "engine/ui/event_system.h"

namespace fw::ui {
namespace {

constexpr float kReleaseSeconds = 0.14f;

/// What a step sideways costs a candidate for a move, against one straight ahead.
constexpr float kSidewaysGapWeight = 3;
constexpr float kOffCenterWeight = 0.1f;

/// How far a move must reach, or nothing when the target does not lie that way. `direction` has length 1.
std::optional<float> MoveCost(const Rect& from, const Rect& to, Vec2 direction) {
    const Vec2 across(-direction.y, direction.x);
    const auto reach = [](const Rect& rect, Vec2 way) { return Dot(rect.Size(), glm::abs(way)) / 2; };
    const Vec2 between = to.Center() - from.Center();
    const float beyondEdge = Dot(between, direction) - reach(from, direction);
    if (beyondEdge <= 0) return std::nullopt;

    const float offCenter = std::abs(Dot(between, across));
    const float gapAhead = std::max(beyondEdge - reach(to, direction), 0.0f);
    const float gapSideways = std::max(offCenter - reach(from, across) - reach(to, across), 0.0f);
    // Moving right from a 100 by 40 rect centered at (0, 0), an equal one at (150, 0) costs its
    // gap of 50; one at (120, 60) costs 20 + 20 * 3 + 60 * 0.1 = 86, so the straight one wins.
    return gapAhead + gapSideways * kSidewaysGapWeight + offCenter * kOffCenterWeight;
}

}  // namespace

bool Selectable::AcceptsInput() const {
    if (!interactable || !IsRunning()) return false;
    // The walk starts at the control's own node, and a group that is not enabled does not count.
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const auto* group = node->Get<Group>(); group && group->IsEnabled() && !group->interactable) return false;
    return true;
}

bool Selectable::IsSelected() const {
    return Events().Selected() == &GetNode();
}

void Selectable::Select() {
    Events().Select(&GetNode());
}

Selectable* Selectable::FindNearest(Vec2 direction) const {
    const Rect from = GetBox().ScreenRect();
    Selectable* nearest = nullptr;
    float lowestCost = INFINITY;
    for (Selectable* other : Service<Canvases>().Selectables()) {
        if (other == this || other->navigation.mode == NavigationMode::None) continue;
        if (!other->AcceptsInput() || Events().IsBlocked(other->GetNode())) continue;
        const auto cost = MoveCost(from, other->GetBox().ScreenRect(), Normalized(direction));
        if (!cost || *cost >= lowestCost) continue;
        lowestCost = *cost;
        nearest = other;
    }
    return nearest;
}

Selectable* Selectable::Neighbor(Direction direction) const {
    if (navigation.mode == NavigationMode::None) return nullptr;
    if (navigation.mode == NavigationMode::Automatic) return FindNearest(VectorOf(direction));
    // The order must match the values of Direction, which indexes the array.
    const std::array<Selectable*, 4> links{navigation.left, navigation.up, navigation.right, navigation.down};
    return links[size_t(direction)];
}

float Selectable::PressDepth() const {
    if (IsPressed()) return 1;
    // Halfway through the fade, at 0.07 s, the depth is 0.5; once the time is over it stays 0, so
    // releaseTime need not be cleared.
    return releaseTime ? 1 - SmoothStep(0, 1, float(Time::UnscaledNow() - *releaseTime) / kReleaseSeconds) : 0;
}

Color Selectable::CurrentTint() const {
    return interactable ? Lerp(colors.normal, colors.pressed, PressDepth()) : colors.disabled;
}

float Selectable::CurrentScale() const {
    return Lerp(1, pressedScale, PressDepth());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!AcceptsInput()) return;
    ++pressCount;
    if (navigation.mode != NavigationMode::None) Select();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // A release without an accepted press is ignored, and with two pointers down only the second
    // release starts the fade.
    if (pressCount > 0 && --pressCount == 0) FlashPressed();
}

void Selectable::OnMove(Direction direction) {
    if (Selectable* next = Neighbor(direction); next && next->IsRunning()) next->Select();
}

void Selectable::OnDisable() {
    pressCount = 0;
    releaseTime.reset();
}

void Selectable::FlashPressed() {
    releaseTime = Time::UnscaledNow();
}

void Button::Click() {
    if (AcceptsInput()) onClick.Raise();
}

void Button::OnPointerDown(const PointerEvent& event) {
    const bool wasPressed = IsPressed();
    Selectable::OnPointerDown(event);
    if (!wasPressed && IsPressed()) onPress.Raise();
}

void Button::OnPointerUp(const PointerEvent& event) {
    const bool wasPressed = IsPressed();
    Selectable::OnPointerUp(event);
    if (wasPressed && !IsPressed()) onRelease.Raise();
}

void Button::OnSubmit() {
    // A submit has no hold, so the fade alone shows it, and neither onPress nor onRelease is
    // raised.
    if (AcceptsInput()) FlashPressed();
    Click();
}

void Button::OnDisable() {
    // Read before the base clears the count, so that a button disabled while held still gets its
    // release.
    const bool wasPressed = IsPressed();
    Selectable::OnDisable();
    if (wasPressed) onRelease.Raise();
}

}  // namespace fw::ui
