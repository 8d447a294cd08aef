/*
 * Keeps a value within a range and shows it by moving anchors. Pointer and move input both end in
 * SetValue, which raises onValueChanged only when the limited value has changed. Range changes go
 * through SetValueWithoutNotify and stay silent.
 */
#include "engine/ui/slider.h"

namespace fw::ui {

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float newValue) {
    const float previous = value;
    SetValueWithoutNotify(newValue);
    if (value != previous) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // A maximum below the minimum yields the minimum instead of crossed clamp bounds.
    value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, std::max(minValue, maxValue));
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Box* part = handle ? handle : fill;
    const Box& track = part && part->ParentBox() ? *part->ParentBox() : GetBox();
    const Rect rect = track.LocalRect();
    SetValue(Lerp(minValue, maxValue, InverseLerp(rect.x, rect.Max().x, track.ToLocal(event.position).x)));
}

void Slider::OnMove(Direction direction) {
    const float way = VectorOf(direction).x;
    if (way == 0 || !AcceptsInput()) return Selectable::OnMove(direction);
    const float step = (maxValue - minValue) * moveStep;
    // Whole numbers need a step of at least 1: from 2, a step of 0.5 down gives 1.5, which rounds
    // back to 2.
    SetValue(value + way * (wholeNumbers ? std::max(step, 1.0f) : step));
}

void Slider::ShowValue() {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace fw::ui
