/*
 * Forwards drag events to the targets while the pointer is far enough from where it was pressed.
 * `beginCalled` pairs the calls: a target gets a begin before its first drag, and an end only
 * after a begin.
 */
#include "game/menu_framework/game_engine_on_drag_propagator.h"

namespace fw {

bool GameEngineOnDragPropagator::IsThresholdReached(const ui::PointerEvent& event) const {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    return travel.x >= thresholdHorizonal && travel.y >= thresholdVertical && Length(travel) >= threshold;
}

void GameEngineOnDragPropagator::OnDragBegin(const ui::PointerEvent& event) {
    if (!IsThresholdReached(event)) return;
    beginCalled = true;
    Forward(&ui::DragHandler::OnDragBegin, event);
}

void GameEngineOnDragPropagator::OnDrag(const ui::PointerEvent& event) {
    if (!IsThresholdReached(event)) return;
    // The drag often begins before the threshold is reached, so the begin is made up for here.
    if (!beginCalled) OnDragBegin(event);
    Forward(&ui::DragHandler::OnDrag, event);
}

void GameEngineOnDragPropagator::OnDragEnd(const ui::PointerEvent& event) {
    if (std::exchange(beginCalled, false)) Forward(&ui::DragHandler::OnDragEnd, event);
}

void GameEngineOnDragPropagator::Forward(void (ui::DragHandler::*method)(const ui::PointerEvent&),
                                         const ui::PointerEvent& event) const {
    // Iterates over a copy, so a handler may change `targets` during the loop.
    for (const Handle<Component>& target : std::vector(targets))
        if (auto* handler = dynamic_cast<ui::DragHandler*>(target.Get())) (handler->*method)(event);
}

}  // namespace fw
