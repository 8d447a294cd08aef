/*
 * Turns a rider's intent into the events of a gamepad, a keyboard or a touch screen. Hold works
 * out a stick position from the wanted heading and passes on the action as a button. MoveStick and
 * Press then send the events of the chosen device. The stick and button held last are remembered,
 * so that an event goes out only when something changes, and Hold or Release can let go of what an
 * earlier tick pressed.
 */
#include "drive/ride_controls.h"

#include <fmt/format.h>

#include "drive/gestures.h"
#include "drive/session.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "game/foundation/game_engine_math.h"
#include "game/race/game.h"
#include "game/race/joypad.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"

namespace fw::drive {
namespace {

using content::RouteAction;

constexpr int kLeftThumb = 1, kRightThumb = 2;

/// The game snaps a stick that is near an axis, and keys know eight directions. A heading between two that can be
/// asked for is held by asking for the one that turns the bike towards it.
float HoldableHeading(float wanted, float present, RideDevice device) {
    constexpr float kToleranceDegrees = 1.5f, kBeyondSnapDegrees = 21, kKeyStepDegrees = 45;
    const bool keys = device == RideDevice::Keyboard;
    // With a gamepad or touch, a wanted 100 is 10 off the axis at 90, which is inside the gap of
    // 21. While the bike still points to 90 the answer is 111, and once it is within 1.5 degrees
    // of 100 the answer is 90. A wanted 120 is 30 off and is returned as it is. With keys the
    // offset is at most 22.5 and the gap is 45, so the answer is a multiple of 45: here 135, then
    // 90.
    const float grid = keys ? kKeyStepDegrees : 90, gap = keys ? kKeyStepDegrees : kBeyondSnapDegrees;
    const float axis = std::round(wanted / grid) * grid, offAxis = wanted - axis;
    if (std::abs(offAxis) >= gap) return wanted;
    const bool lagsBehind = DeltaAngle(present, wanted) * Sign(offAxis) > kToleranceDegrees;
    return lagsBehind && std::abs(offAxis) > kToleranceDegrees ? axis + Sign(offAxis) * gap : axis;
}

/// In the views that ride along the stick turns the bike, and only its outer third does so to speak of.
Vec2 StickToTurnBy(float degrees) {
    constexpr float kGentlePush = 0.6f, kFullPushDegrees = 45;
    // For 22.5 degrees this gives 0.8 sideways, and the line below makes it 0.6 forward, so that
    // the stick is pushed to its full length.
    const float sideways = Sign(degrees) * Lerp(kGentlePush, 1, std::abs(degrees) / kFullPushDegrees);
    return {sideways, std::sqrt(1 - sideways * sideways)};
}

void PushKeys(Vec2 stick) {
    // Just under the sine of 22.5 degrees (0.383), so a fully pushed stick falls into eight about
    // equal sectors, and a diagonal holds two keys. Each call sends all four keys, so a centred
    // stick releases them all.
    constexpr float kPressedFrom = 0.38f;
    GetInput().Push(KeyEvent{Key::Right, stick.x > kPressedFrom});
    GetInput().Push(KeyEvent{Key::Left, stick.x < -kPressedFrom});
    GetInput().Push(KeyEvent{Key::Up, stick.y > kPressedFrom});
    GetInput().Push(KeyEvent{Key::Down, stick.y < -kPressedFrom});
}

void PushThumb(Vec2 from, Vec2 to) {
    const Joypad* joypad = GetScene().Find<Joypad>();
    const Rect base = joypad ? JoypadData::GetScreenCoordinates(*joypad->joyBack) : Rect{};
    // A centred stick stands for a lifted thumb. MoveStick calls this only on a change, so `from`
    // and `to` are not both zero.
    const TouchPhase phase = to == Vec2{} ? TouchPhase::Ended : from == Vec2{} ? TouchPhase::Began : TouchPhase::Moved;
    // A full push lies half the base's width from its centre. Without a joypad the event still
    // goes out, so that a held thumb can be lifted.
    GetInput().Push(FingerEvent{kLeftThumb, phase, base.Center() + to * base.width / 2.0f});
}

/// The jump button is the upper of the two.
Vec2 PlaceOnScreen(RouteAction button) {
    const Joypad* joypad = GetScene().Find<Joypad>();
    if (!joypad) return {};
    std::vector<Vec2> places;
    for (const auto* selectable : joypad->joyButtonsR->GetAllInChildren<ui::Selectable>(Inactive::Include))
        places.push_back(JoypadData::GetScreenCoordinates(selectable->GetNode()).Center());
    if (places.empty()) throw StepFailure("the joypad has no buttons");
    // Screen y grows upwards here, so the greatest y is the upper button.
    const auto [lowest, highest] = std::ranges::minmax(places, {}, [](Vec2 place) { return place.y; });
    return button == RouteAction::Jump ? highest : lowest;
}

}  // namespace

RideDevice RideDeviceNamed(std::string_view name) {
    if (name == "gamepad") return RideDevice::Gamepad;
    if (name == "keyboard") return RideDevice::Keyboard;
    if (name == "touch") return RideDevice::Touch;
    throw StepFailure(fmt::format("'{}' is not one of gamepad, keyboard, touch", name));
}

void RideControls::Hold(const Game& game, const RideIntent& intent) {
    MoveStick(intent.heading ? StickFor(game, *intent.heading) : Vec2{});
    if (intent.action == heldButton) return;
    // The old button goes up before the new one goes down. Press ignores None, so going from Jump
    // to None sends a single event.
    Press(heldButton, false);
    Press(heldButton = intent.action, true);
}

void RideControls::Release() {
    MoveStick({});
    // Resetting the held state makes a second Release send nothing.
    Press(std::exchange(heldButton, RouteAction::None), false);
}

Vec2 RideControls::StickFor(const Game& game, float heading) const {
    const float present = game.localPlayerBiker->bike->rot3dnow;
    if (game.cameraView != 0) return StickToTurnBy(DeltaAngle(present, heading));
    // The minus undoes the one with which RouteFollower::Decide makes its heading. The other views
    // need only the turn that is left, not a direction on the map.
    return GameEngineMath::AngleDToVector(-HoldableHeading(heading, present, device));
}

void RideControls::MoveStick(Vec2 stick) {
    const Vec2 before = std::exchange(heldStick, stick);
    if (stick == before) return;
    switch (device) {
        // The qualifier picks the free function, since the plain name would find this method.
        case RideDevice::Gamepad: return drive::MoveStick(stick);
        case RideDevice::Keyboard: return PushKeys(stick);
        case RideDevice::Touch: return PushThumb(before, stick);
    }
}

void RideControls::Press(RouteAction button, bool down) const {
    if (button == RouteAction::None) return;
    const bool jump = button == RouteAction::Jump;
    switch (device) {
        case RideDevice::Gamepad:
            return GetInput().Push(PadButtonEvent{kGamepad, jump ? PadButton::A : PadButton::X, down});
        case RideDevice::Keyboard: return GetInput().Push(KeyEvent{jump ? Key::Space : Key::LeftShift, down});
        case RideDevice::Touch:
            return GetInput().Push(
                FingerEvent{kRightThumb, down ? TouchPhase::Began : TouchPhase::Ended, PlaceOnScreen(button)});
    }
}

}  // namespace fw::drive
