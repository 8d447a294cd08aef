/*
 * Gives scripts their lines for touch, keyboard and gamepad input. AddInputLines ties each line's
 * pattern to a handler, which reads the words of the line, turns pixels into screen points or
 * names into keys and buttons, and passes them to the matching gesture. A tap off the screen or an
 * unknown name throws StepFailure before any event is pushed.
 */
#include <fmt/format.h>

#include "drive/gestures.h"
#include "drive/vocabulary.h"
#include "engine/platform/screen.h"

namespace fw::drive {
namespace {

// The index is that of the X word, with Y right after it. In a drag, the start is the pair at 0
// and the end the pair at 2.
Vec2 PointAt(const ScriptLine& line, size_t index) {
    return PointOfPixel(line.Pair(index));
}

void TapPixel(Session& session, const ScriptLine& line) {
    const Vec2 point = PointAt(line, 0);
    // Tested at the pixel's centre: on a screen 1920 wide, x = 1919 gives 1919.5 and passes, while
    // 1920 gives 1920.5 and fails.
    if (!Rect::FromCorners({}, GetScreen().Size()).Contains(point)) throw StepFailure("that pixel is off the screen");
    Tap(session, point);
}

void DragPointer(Session& session, const ScriptLine& line) {
    Drag(session, PointAt(line, 0), PointAt(line, 2), line.Seconds(4));
}

void PressKey(Session& session, const ScriptLine& line) {
    const auto key = KeyNamed(line.Text(0));
    if (!key) throw StepFailure(fmt::format("there is no key '{}'", line.Text(0)));
    // Without a time the hold is 0 seconds, which HoldKey raises to its shortest hold.
    HoldKey(session, *key, line.SecondsOr(1, 0));
}

void PressPadButton(Session& session, const ScriptLine& line) {
    const auto button = PadButtonNamed(line.Text(0));
    // Checked before HoldPadButton, which would connect the gamepad, so a misspelt button leaves
    // the devices as they were.
    if (!button) throw StepFailure(fmt::format("there is no gamepad button '{}'", line.Text(0)));
    HoldPadButton(session, *button, line.SecondsOr(1, 0));
}

void PushStick(Session& session, const ScriptLine& line) {
    // The deflection is kept within the unit circle: (1, 1) becomes about (0.71, 0.71), while
    // (0.5, 0) stays as it is.
    HoldStick(session, ClampLength(line.Pair(0), 1), line.Seconds(2));
}

void TypeText(Session& session, const ScriptLine& line) {
    Type(session, line.Text(0));
}

}  // namespace

// The indexes in the handlers count the words after a line's first one, so a change to a pattern
// must be matched in its handler.
void AddInputLines(Vocabulary& vocabulary) {
    vocabulary.AddAction("tap X Y", TapPixel);
    vocabulary.AddAction("drag X1 Y1 X2 Y2 SECONDS", DragPointer);
    vocabulary.AddAction("key NAME [SECONDS]", PressKey);
    vocabulary.AddAction("pad BUTTON [SECONDS]", PressPadButton);
    vocabulary.AddAction("stick X Y SECONDS", PushStick);
    vocabulary.AddAction("unplug", [](Session& session, const ScriptLine&) { DisconnectGamepad(session); });
    vocabulary.AddAction("type \"TEXT\"", TypeText);
}

}  // namespace fw::drive
