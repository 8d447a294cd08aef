#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/handlers.h"

namespace fw {

/// Passes the drags of its node on to other components, once the pointer has moved far enough.
class GameEngineOnDragPropagator : public Component, public ui::DragHandler {
public:
    std::vector<Handle<Component>> targets;  // one that is no ui::DragHandler is skipped

    // The least travel from the press, in screen pixels. Each must be reached; 0 switches it off.
    float threshold = 0;
    float thresholdHorizonal = 0;
    float thresholdVertical = 0;

    bool IsThresholdReached(const ui::PointerEvent& event) const;

    void OnDragBegin(const ui::PointerEvent& event) override;
    void OnDrag(const ui::PointerEvent& event) override;
    void OnDragEnd(const ui::PointerEvent& event) override;

private:
    void Forward(void (ui::DragHandler::*method)(const ui::PointerEvent&), const ui::PointerEvent& event) const;

    bool beginCalled = false;
};

}  // namespace fw
