/*
 * Turns touches, the wheel and the players' sticks and buttons into calls on UI handlers, once in
 * each UiEvents phase and in that order. A press is kept by pointer id from begin to end, with its
 * target nodes chosen at the start. Handlers may change the selection, cancel presses or destroy
 * nodes, so state is updated before a call goes out. The latest active captor limits hits and
 * navigation to its own subtree.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvases.h"
#include "engine/ui/dispatch.h"

namespace fw::ui {
namespace {

/// How far a pointer moves before its press becomes a drag, as a share of the screen's width.
constexpr float kDragThreshold = 0.008f;

constexpr int kFirstRepeatTicks = 24;
constexpr int kRepeatTicks = 7;

std::optional<Direction> HeldDirection() {
    Vec2 stick;
    for (int index = 0; index < Input::kPlayerCount; ++index) {
        const InputPlayer& player = GetInput().Player(index);
        stick += Vec2(player.Axis(kUiHorizontal), player.Axis(kUiVertical));
    }
    // The sticks of all players are added up, so opposite pushes cancel out. An exact diagonal
    // counts as vertical.
    if (Length(stick) < kUiMoveDeadZone) return std::nullopt;
    if (std::abs(stick.x) > std::abs(stick.y)) return stick.x > 0 ? Direction::Right : Direction::Left;
    return stick.y > 0 ? Direction::Up : Direction::Down;
}

bool SubmitWentDown() {
    for (int player = 0; player < Input::kPlayerCount; ++player)
        if (GetInput().Player(player).ButtonDown(kUiSubmit)) return true;
    return false;
}

}  // namespace

void EventSystem::Select(Node* node) {
    if (selected == node) return;
    // Held by a handle because OnDeselect may destroy the node. While that call runs, nothing is
    // selected.
    const Handle<Node> next = node;
    Send(std::exchange(selected, nullptr), &SelectionHandler::OnDeselect);
    selected = next;
    Send(next, &SelectionHandler::OnSelect);
}

void EventSystem::Capture(Node& overlay) {
    // Releasing first moves an overlay that captures again to the top instead of listing it twice.
    Release(overlay);
    captors.emplace_back(overlay);
    // Presses begun before the capture end here without a click.
    CancelPresses();
}

void EventSystem::Release(Node& overlay) {
    std::erase_if(captors, [&](const Handle<Node>& captor) { return !captor || captor == &overlay; });
}

Node* EventSystem::Captor() const {
    // An inactive captor is passed over but stays listed, so it counts again once it is active.
    for (auto captor = captors.rbegin(); captor != captors.rend(); ++captor)
        if (*captor && (*captor)->IsActiveInScene()) return *captor;
    return nullptr;
}

bool EventSystem::IsBlocked(const Node& node) const {
    const Node* captor = Captor();
    return captor && !node.IsBelow(*captor);
}

Node* EventSystem::HitTest(Vec2 screenPoint) const {
    return TopmostHit(Service<Canvases>().Graphics(), screenPoint);
}

void EventSystem::CancelPresses() {
    while (!presses.empty()) EndPress(presses.back().event.pointerId, false);
}

void EventSystem::Run(Phase phase) {
    if (phase != Phase::UiEvents) return;
    ReadPointers();
    ReadWheel();
    ReadNavigation();
}

void EventSystem::ReadPointers() {
    for (const Touch& touch : GetInput().Touches()) {
        if (touch.phase == TouchPhase::Began) BeginPress(touch.fingerId, touch.position);
        // Comes before the end of the press, so that the click test uses the position of the
        // release.
        MovePress(touch.fingerId, touch.position);
        if (touch.IsOver()) EndPress(touch.fingerId, touch.phase == TouchPhase::Ended);
    }
}

std::vector<EventSystem::Press>::iterator EventSystem::FindPress(int pointerId) {
    return std::ranges::find(presses, pointerId, [](const Press& press) { return press.event.pointerId; });
}

// Handlers may cancel presses, so each of these three works on a copy of its press.
void EventSystem::BeginPress(int pointerId, Vec2 position) {
    // Ends a leftover press under the same id without a click, so that an id has at most one
    // press.
    EndPress(pointerId, false);
    const Handle<Node> hit = HitTest(position);
    // The two targets may be different nodes, for example a button inside a list that can be
    // dragged.
    const Press press{{pointerId, position, position}, NearestWith<PointerHandler>(hit), NearestWith<DragHandler>(hit)};
    presses.push_back(press);
    // A press outside the selected node clears the selection. Selecting something new is left to
    // the handlers.
    if (!IsCaptured() && NearestWith<SelectionHandler>(hit) != selected) Select(nullptr);
    Send(press.pressed, &PointerHandler::OnPointerDown, press.event);
    Send(press.dragTarget, &DragHandler::OnDragPossible, press.event);
}

void EventSystem::MovePress(int pointerId, Vec2 position) {
    const auto current = FindPress(pointerId);
    if (current == presses.end() || current->event.position == position) return;
    current->event.delta = position - current->event.position;
    current->event.position = position;

    const Press press = *current;
    if (!press.isDragging) {
        // Measured from where the press began, so small jitters do not add up. On a screen 1000
        // pixels wide, a drag starts at 8 pixels.
        const float travel = Distance(position, press.event.pressPosition);
        if (!press.dragTarget || travel < kDragThreshold * GetScreen().Size().x) return;
        current->isDragging = true;
        // The pressed node gets its pointer-up now and is forgotten, so the end of the press sends
        // it neither a second one nor a click.
        if (press.pressed != press.dragTarget)
            Send(std::exchange(current->pressed, nullptr), &PointerHandler::OnPointerUp, press.event);
        Send(press.dragTarget, &DragHandler::OnDragBegin, press.event);
    }
    Send(press.dragTarget, &DragHandler::OnDrag, press.event);
}

void EventSystem::EndPress(int pointerId, bool mayClick) {
    const auto current = FindPress(pointerId);
    if (current == presses.end()) return;
    const Press press = *current;
    // Removed before any handler runs, so a handler that cancels presses cannot end this one
    // twice.
    presses.erase(current);

    // Decided before OnPointerUp, which may change what lies under the pointer. The release must
    // hit the pressed node again.
    const bool clicks = mayClick && !press.isDragging && press.pressed &&
                        NearestWith<PointerHandler>(HitTest(press.event.position)) == press.pressed;
    Send(press.pressed, &PointerHandler::OnPointerUp, press.event);
    if (clicks) Send(press.pressed, &PointerHandler::OnClick, press.event);
    if (press.isDragging) Send(press.dragTarget, &DragHandler::OnDragEnd, press.event);
}

void EventSystem::ReadWheel() {
    const Input& input = GetInput();
    if (input.Wheel() == Vec2(0)) return;
    Send(NearestWith<WheelHandler>(HitTest(input.MousePosition())), &WheelHandler::OnWheel, input.Wheel());
}

void EventSystem::ReadNavigation() {
    const auto listens = [this] { return sendNavigationEvents && selected && !IsBlocked(*selected); };
    // DueMove runs even when nobody listens. Otherwise a direction held all the while would count
    // as new once navigation is possible again.
    if (const auto move = DueMove(); move && listens()) Send(selected, &SelectionHandler::OnMove, *move);
    // Asked again because OnMove may have changed the selection or captured the input.
    if (listens() && SubmitWentDown()) Submit(*selected);
}

std::optional<Direction> EventSystem::DueMove() {
    const std::optional<Direction> direction = HeldDirection();
    const bool isNew = std::exchange(heldDirection, direction) != direction;
    // A direction held from tick 0 is sent at ticks 0, 24, 31, 38 and so on. A change of direction
    // starts the count afresh.
    if (!direction || (!isNew && --ticksToRepeat > 0)) return std::nullopt;
    ticksToRepeat = isNew ? kFirstRepeatTicks : kRepeatTicks;
    return direction;
}

EventSystem& Events() {
    return Service<EventSystem>();
}

void Submit(Node& node) {
    // Reaches the node whether or not it is selected or blocked by a captor.
    Send(&node, &SelectionHandler::OnSubmit);
}

}  // namespace fw::ui
