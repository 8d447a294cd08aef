#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/ui/handlers.h"

namespace fw::ui {

/// Turns pointers, and the UI actions of gamepads and the keyboard, into the events of handlers.h; holds the one
/// selection.
class EventSystem final : public System {
public:
    /// While false, no moves or submits are sent. Pointers still work.
    bool sendNavigationEvents = true;

    Node* Selected() const { return selected; }
    /// Deselects and then selects, unless the node is selected already. Null clears. Any node can be selected.
    void Select(Node* node);

    /// While the overlay is active, and until it is released, only its subtree gets events. Captures stack.
    void Capture(Node& overlay);
    void Release(Node& overlay);
    /// Whether the node lies outside a capturing overlay. Code that polls buttons itself should ask.
    bool IsBlocked(const Node& node) const;
    bool IsCaptured() const { return Captor() != nullptr; }

    /// The node of the topmost graphic that takes a hit at this screen pixel, or null.
    Node* HitTest(Vec2 screenPoint) const;

    /// Fingers that are down lose what they pressed or dragged, without a click.
    void CancelPresses();

    void Run(Phase phase) override;

private:
    /// One finger, from its press to its release.
    struct Press {
        PointerEvent event;
        Handle<Node> pressed;
        Handle<Node> dragTarget;
        bool isDragging = false;
    };

    Node* Captor() const;
    void ReadPointers();
    std::vector<Press>::iterator FindPress(int pointerId);
    void BeginPress(int pointerId, Vec2 position);
    void MovePress(int pointerId, Vec2 position);
    void EndPress(int pointerId, bool mayClick);
    void ReadWheel();
    void ReadNavigation();
    std::optional<Direction> DueMove();

    Handle<Node> selected;
    std::vector<Handle<Node>> captors;
    std::vector<Press> presses;
    std::optional<Direction> heldDirection;
    int ticksToRepeat = 0;
};

/// The running game's event system.
EventSystem& Events();

/// Sends the node what a press of the submit button would.
void Submit(Node& node);

}  // namespace fw::ui
