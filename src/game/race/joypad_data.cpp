/*
 * Merges the touches, gamepad sticks and gamepad buttons of one input slot into two stick vectors
 * and three press counters. UpdateData drives it: it steps the counters, lets the fingers and
 * after them the gamepad write the sticks, then starts or ends presses and lastly notes a release.
 * Stepping first leaves a new press at its first step until the next update, and reading the
 * gamepad second lets a deflected stick win over a finger. Both sticks run through the same code,
 * told apart by a Thumbstick of member pointers.
 */
#include "game/race/joypad_data.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "game/foundation/game_engine_input.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/joypad.h"

namespace fw {
namespace {

// These three arrays follow the order of the button numbers: CounterOf finds button n at index n -
// 1, so a new button needs the same place in each.
constexpr std::array kButtons{JoypadData::kPump, JoypadData::kJump, JoypadData::kCamera};
constexpr std::array kCounters{&JoypadData::button1, &JoypadData::button2, &JoypadData::button3};
constexpr std::array<std::string_view, 3> kButtonActions{"Pump", "Jump", "Camera"};
constexpr int kLastReleaseStep = -4;

constexpr float kTouchAreaHeight = 0.85f;  // of the screen; the band above it belongs to the HUD's buttons
constexpr float kTouchDeadZone = 10;       // canvas units
// With both axes within this, a gamepad stick at rest leaves the value to the fingers. Beyond it
// the gamepad writes, though an axis under kAxisDeadZone still counts as 0.
constexpr float kAxisNoise = 0.01f;
constexpr float kAxisDeadZone = 0.2f;
constexpr float kKnobTravel = 0.9f;  // of the base's radius

/// Null unless the number is a button's.
int JoypadData::*CounterOf(int button) {
    return button >= JoypadData::kPump && button <= JoypadData::kCamera ? kCounters[size_t(button - 1)] : nullptr;
}

bool RaceIgnoresControls() {
    const Global* global = Global::global();
    return global && global->game->ignoreControls();
}

// Cuts without rescaling: 0.15 becomes 0 while 0.25 stays 0.25.
float WithoutDeadZone(float axis) {
    return std::abs(axis) < kAxisDeadZone ? 0 : axis;
}

}  // namespace

/// Where one of the two sticks keeps its state, and what feeds it.
struct JoypadData::Thumbstick {
    Vec2 JoypadData::*value;
    bool JoypadData::*withJoypad;
    int JoypadData::*fingerId;
    Required<Node> Joypad::*base;
    Required<Node> Joypad::*knob;
    std::string_view horizontalAxis, verticalAxis;
    float areaLeft;  // of the screen's width; the area is half as wide as the screen
};

JoypadData::Thumbstick JoypadData::LeftStick() {
    return {&JoypadData::joyL, &JoypadData::runWithJoypad, &JoypadData::fingerIdLeft, &Joypad::joyBack,
            &Joypad::joyFront, "Move Horizontal",          "Move Vertical",           0};
}

JoypadData::Thumbstick JoypadData::RightStick() {
    return {&JoypadData::joyR,  &JoypadData::trickWithJoypad, &JoypadData::fingerIdRight, &Joypad::joyBackR,
            &Joypad::joyFrontR, "Trick Horizontal",           "Trick Vertical",           0.5f};
}

void JoypadData::Reset() {
    ButtonReset(kAllButtons);
    joyL = joyR = {};
    buttonPressTime = 0;
}

void JoypadData::ButtonReset(int button) {
    if (button == kAllButtons) button1 = button2 = button3 = 0;
    // A number outside 0 to 3 clears no counter but still forgets the last release, which makes
    // ButtonPushEnd false.
    if (const auto counter = CounterOf(button)) this->*counter = 0;
    lastButtonPushed = 0;
    lastButtonPressTime = timeSinceLastButtonPushed = 0;
}

void JoypadData::ButtonResetInternal(int button) {
    // A release runs -1, -2, -3, -4 and then 0. StepCounters calls this for negative counters
    // only; a counter at 0 would be sent into a release.
    if (const auto counter = CounterOf(button))
        this->*counter = this->*counter <= kLastReleaseStep ? 0 : this->*counter - 1;
}

bool JoypadData::AnyCounter(int button, bool (*matches)(int)) const {
    if (const auto counter = CounterOf(button)) return matches(this->*counter);
    return matches(button1) || matches(button2) || matches(button3);
}

bool JoypadData::ButtonPush(int button) const {
    return AnyCounter(button, [](int counter) { return counter > 0; });
}

bool JoypadData::ButtonPushAfterStart(int button) const {
    return AnyCounter(button, [](int counter) { return counter > Joypad::PUSH_START; });
}

bool JoypadData::ButtonPushStart(int button) const {
    return AnyCounter(button, [](int counter) { return counter == Joypad::PUSH_START; });
}

bool JoypadData::ButtonPushEnd(int button) const {
    // The time is 0 after ButtonReset, and also when the released press gathered no game time.
    return lastButtonPressTime != 0 && AnyCounter(button, [](int counter) { return counter < 0; });
}

void JoypadData::UpdateData() {
    if (joypadVisuals) {
        joypadVisuals->UpdateVisuals();
        // Returning here also freezes the counters: a button stays at its step until input is
        // taken again.
        if (joypadVisuals->ignoreInput) return;
    }
    StepCounters();
    // Without a player a release already under way still runs out, but nothing is read and no new
    // release is noted.
    if (indexPlayer == kNoPlayer) return;

    if (joypadVisuals)
        for (const Touch& touch : GameEngineInput::touches())
            HandleTouchInput(touch.position, touch.phase, touch.fingerId);
    ReadGamepadStick(LeftStick());
    ReadGamepadStick(RightStick());
    // Space and A are also what presses a menu's button.
    if (buttonsLeftAMenu) buttonsLeftAMenu = IsAnyGamepadButtonHeld();
    if (!buttonsLeftAMenu) {
        ReadGamepadButton(button1, "Pump");
        ReadGamepadButton(button2, "Jump");
        ReadGamepadButton(button3, "Camera");
    }
    // Set straight to 0, the camera button passes through no release, so NoteRelease sees none.
    // Pump and jump keep counting.
    if (RaceIgnoresControls()) button3 = 0;

    // The three buttons share one press time, so a new press of any of them restarts it.
    if (ButtonPushStart(kAllButtons)) buttonPressTime = 0;
    NoteRelease();
}

void JoypadData::StepCounters() {
    for (int button : kButtons) {
        int& counter = this->*CounterOf(button);
        if (counter < 0) {
            ButtonResetInternal(button);
        } else if (counter > 0) {
            ++counter;
            buttonPressTime += Game::deltaTime();
        }
    }
}

void JoypadData::HandleTouchInput(Vec2 touchPos, TouchPhase touchPhase, int fingerId) {
    const bool isRelease = touchPhase == TouchPhase::Ended || touchPhase == TouchPhase::Canceled;
    TouchStick(LeftStick(), touchPos, isRelease, fingerId);
    TouchStick(RightStick(), touchPos, isRelease, fingerId);
}

void JoypadData::TouchStick(const Thumbstick& stick, Vec2 touchPos, bool isRelease, int fingerId) {
    const Vec2 share = touchPos / GetScreen().Size();
    const bool isInArea =
        share.x >= stick.areaLeft && share.x <= stick.areaLeft + 0.5f && share.y >= 0 && share.y <= kTouchAreaHeight;
    // A finger may slide out of the area before it lifts. Without this the stick would keep its
    // last value after the finger has gone.
    const bool liftsItsFinger = isRelease && fingerId != kNoFinger && fingerId == this->*stick.fingerId;
    if (!isInArea && !liftsItsFinger) return;

    Vec2& value = this->*stick.value;
    if (isRelease) {
        value = {};
        this->*stick.fingerId = kNoFinger;
    } else {
        Node& base = *(*joypadVisuals.*stick.base);
        // Dividing pixels by the canvas scale gives canvas units, in which the dead zone and the
        // base's width are measured.
        const Vec2 offset = (touchPos - Vec2(base.Position())) / joypadVisuals->canvas->ScaleFactor();
        const float reach = Length(offset);
        // With a base 200 wide, a finger 50 from the centre gives a length of 0.5, one 300 away
        // gives 1, and one 5 away gives zero.
        value = reach < kTouchDeadZone ? Vec2{} : offset / std::max(reach, ui::BoxOf(base).Width() / 2);
        if (fingerId != kNoFinger) this->*stick.fingerId = fingerId;
    }
    // The finger's number is kept, so its lift is still recognised.
    if (RaceIgnoresControls()) value = {};
    MoveKnob(stick);
}

void JoypadData::ReadGamepadStick(const Thumbstick& stick) {
    GameEngineInput& input = *GameEngineInput::Instance();
    const Vec2 axes{input.GetAxis(stick.horizontalAxis, indexPlayer), input.GetAxis(stick.verticalAxis, indexPlayer)};
    // A stick that has just returned to rest writes its zero once, and then leaves the value to the fingers.
    if (std::abs(axes.x) <= kAxisNoise && std::abs(axes.y) <= kAxisNoise && !(this->*stick.withJoypad)) return;

    Vec2& value = this->*stick.value;
    value = RaceIgnoresControls() ? Vec2{} : Vec2{WithoutDeadZone(axes.x), WithoutDeadZone(axes.y)};
    // The zero written at rest also clears this flag, so the next update returns early above.
    this->*stick.withJoypad = value != Vec2{};
    if (joypadVisuals) MoveKnob(stick);
}

void JoypadData::MoveKnob(const Thumbstick& stick) const {
    const Joypad& visuals = *joypadVisuals;
    // At full deflection on a base of radius 100 the knob sits 90 from the centre.
    const float radius = ui::BoxOf(*(visuals.*stick.base)).Width() / 2;
    (visuals.*stick.knob)->SetLocalPosition(Vec3(this->*stick.value * radius * kKnobTravel, 0));
}

void JoypadData::ReadGamepadButton(int& counter, std::string_view action) {
    GameEngineInput& input = *GameEngineInput::Instance();
    // Without the flag, a press that no gamepad began would end at once, because the gamepad's own
    // button is up. A press starts only from 0, so one made during the steps -1 to -4 is not taken
    // in that update.
    if (counter > 0 && pushStartWithJoypad && !input.GetButton(action, indexPlayer)) {
        counter = Joypad::PUSH_END;
    } else if (counter == 0 && input.GetButtonDown(action, indexPlayer)) {
        counter = Joypad::PUSH_START;
        pushStartWithJoypad = true;
    }
}

bool JoypadData::IsAnyGamepadButtonHeld() const {
    GameEngineInput& input = *GameEngineInput::Instance();
    return std::ranges::any_of(kButtonActions,
                               [&](std::string_view action) { return input.GetButton(action, indexPlayer); });
}

void JoypadData::NoteRelease() {
    timeSinceLastButtonPushed += Game::deltaTime();
    for (int button : kButtons) {
        // StepCounters moves a counter off PUSH_END in the next update, so a release is noted
        // once. When several buttons are let go together, the lowest number wins.
        if (this->*CounterOf(button) != Joypad::PUSH_END) continue;
        lastButtonPushed = button;
        lastButtonPressTime = buttonPressTime;
        timeSinceLastButtonPushed = 0;
        return;
    }
}

Rect JoypadData::GetScreenCoordinates(Node& uiElement) {
    const auto corners = ui::BoxOf(uiElement).WorldCorners();
    return Rect::FromCorners(corners[0], corners[2]);
}

}  // namespace fw
