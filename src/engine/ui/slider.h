#pragma once

#include "engine/ui/selectable.h"

namespace fw::ui {

/// A value picked along a horizontal track, by pointer or by moves left and right.
class Slider final : public Selectable, public DragHandler {
public:
    Slider() { pressedScale = 1; }

    Handle<Box> fill;    // its anchors span from its parent's left edge to the value
    Handle<Box> handle;  // anchored at the value; its parent is the track
    bool wholeNumbers = false;
    float moveStep = 0.1f;  // the share of the range that one move covers
    Event<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// Pulls the value into the range without notifying.
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(minValue, max); }

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnMove(Direction direction) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

}  // namespace fw::ui
