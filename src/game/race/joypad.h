#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/race/joypad_data.h"

namespace fw {

namespace ui {
class Canvas;
}

/// The race's controls, whichever device works them, and the stick and buttons that are drawn for fingers.
/// It updates ahead of the race controller.
class Joypad : public Component {
public:
    /// What an on-screen button writes into its counter.
    static constexpr int PUSH_START = 1, PUSH_END = -1;

    Required<ui::Canvas> canvas;
    Required<Node> joyBack, joyFront;    // the left stick's base and knob
    Required<Node> joyBackR, joyFrontR;  // the right one's: never shown, but they give its centre and radius
    Required<Node> joyButtonsR;

    bool hasTouch = false;  // the left stick is drawn at all
    bool showControls = false;
    bool showControlsRight = false;
    bool showButton3 = false;  // hides the right-hand buttons
    bool ignoreInput = false;  // freezes the local player's slot
    int currentJoypad = 0;     // the slot that the accessors use
    std::array<JoypadData, 5> data;

    int button1() const { return Current().button1; }
    int button2() const { return Current().button2; }
    int button3() const { return Current().button3; }
    Vec2 joyL() const { return Current().joyL; }
    Vec2 joyR() const { return Current().joyR; }
    float buttonPressTime() const { return Current().buttonPressTime; }
    int lastButtonPushed() const { return Current().lastButtonPushed; }
    float lastButtonPressTime() const { return Current().lastButtonPressTime; }
    float timeSinceLastButtonPushed() const { return Current().timeSinceLastButtonPushed; }
    bool trickWithJoypad() const { return Current().trickWithJoypad; }

    void SetButton1(int counter) { Current().button1 = counter; }
    void SetButton2(int counter) { Current().button2 = counter; }
    void SetButton3(int counter) { Current().button3 = counter; }
    void SetJoyL(Vec2 stick) { Current().joyL = stick; }
    void SetJoyR(Vec2 stick) { Current().joyR = stick; }
    void SetButtonPressTime(float seconds) { Current().buttonPressTime = seconds; }

    void Reset();
    /// Zeroes both sticks and all buttons, for the times when the race takes no input.
    void ReleaseAll();
    /// The same when a button's press has just left a menu: that press is the menu's, not the rider's.
    void ReleaseAllAfterAMenu();
    /// Reads the player's setting anew, or hides the controls during a replay.
    void UpdateControls();
    /// Shows the parts that the switches above call for.
    void UpdateVisuals() const;

    /// `allJoypads` and `anyJoypad` pick the local player's slot in place of the current one.
    void ButtonReset(int button, bool allJoypads) { (allJoypads ? data.front() : Current()).ButtonReset(button); }
    bool ButtonPush(int button, bool anyJoypad = false) const {
        return (anyJoypad ? data.front() : Current()).ButtonPush(button);
    }
    bool ButtonPushAfterStart(int button) const { return Current().ButtonPushAfterStart(button); }
    bool ButtonPushStart(int button) const { return Current().ButtonPushStart(button); }
    bool ButtonPushEnd(int button) const { return Current().ButtonPushEnd(button); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    int Order(Hook hook) const override { return hook == Hook::Update ? -1 : 0; }

    JoypadData& Current() { return data.at(size_t(currentJoypad)); }
    const JoypadData& Current() const { return data.at(size_t(currentJoypad)); }
};

}  // namespace fw
