#pragma once

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace fw {

/// Gives a fixture an empty canvas on a screen of 1136 x 640, so that a unit is a pixel, and a player's hands.
/// Points are screen pixels from the bottom left.
template <class Fixture>
class WithUi : public Fixture {
protected:
    WithUi() { AddCanvas(); }

    /// A test that has restarted the runtime calls it again.
    void AddCanvas() {
        GetInput();
        GetScreen().Resize(1136, 640);
        canvas = GetScene().AddNode("Canvas");
        ui::AddCanvas(*canvas);
    }

    /// A child whose bottom left corner is counted from its parent's.
    static Node& AddAt(Node& parent, std::string name, Rect rect) {
        Node& node = ui::AddBox(parent, std::move(name));
        ui::BoxOf(node).SetAnchors({}, {}).SetOffsets(rect.Min(), rect.Max());
        return node;
    }

    /// Takes a tick.
    void Send(InputEvent event) {
        GetInput().Push(std::move(event));
        this->Tick();
    }

    void Finger(TouchPhase phase, Vec2 point, int finger = 0) { Send(FingerEvent{finger, phase, point}); }
    void Tap(Vec2 point) { Drag(point, point, 0); }

    void Drag(Vec2 from, Vec2 to, int ticks) {
        Send(MouseButtonEvent{from, true});
        for (int i = 1; i <= ticks; ++i) Send(MouseMoveEvent{Lerp(from, to, float(i) / float(ticks))});
        Send(MouseButtonEvent{to, false});
    }

    void PressKey(Key key) {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }

    /// The first press connects the gamepad.
    void PressPad(PadButton button, int ticks = 1) {
        if (GetInput().Gamepads().empty()) Send(PadConnectionEvent{0, true});
        Send(PadButtonEvent{0, button, true});
        this->Tick(ticks - 1);
        Send(PadButtonEvent{0, button, false});
    }

    Handle<Node> canvas;
};

using UiTest = WithUi<EngineTest>;

}  // namespace fw
