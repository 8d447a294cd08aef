/*
 * Raw devices become a value and a direction for each action of one player. Once a tick, Update
 * sums the bindings of an action through Read and ValueOf, and DirectionOf turns the result into
 * -1, 0 or 1. The direction of the tick before is kept beside it, and the button queries compare
 * the two. An action that flips from 1 to -1 within a tick is therefore up as a positive button
 * and down as a negative one at once.
 */
#include "engine/input/input_player.h"

namespace fw {
namespace {

// An axis lets go later than it presses, so that a stick held at the threshold does not chatter.
constexpr float kPressThreshold = 0.5f;
constexpr float kReleaseThreshold = 0.35f;

float ValueOf(const Binding& binding, const Keyboard* keyboard, const Gamepad* gamepad) {
    if (const auto* key = std::get_if<Key>(&binding.control)) return keyboard && keyboard->IsHeld(*key) ? 1 : 0;
    if (!gamepad) return 0;
    if (const auto* button = std::get_if<PadButton>(&binding.control)) return gamepad->buttons.IsHeld(*button) ? 1 : 0;
    return gamepad->Axis(std::get<PadAxis>(binding.control));
}

int DirectionOf(float value, int previousDirection) {
    if (value * float(previousDirection) > kReleaseThreshold) return previousDirection;
    return std::abs(value) > kPressThreshold ? int(Sign(value)) : 0;
}

}  // namespace

// The list of actions must not grow afterwards, as Update indexes it and the states by the same
// number.
InputPlayer::InputPlayer() : states(InputActions().size()) {}

bool InputPlayer::Button(ActionRef action) const {
    return StateOf(action).direction > 0;
}

bool InputPlayer::ButtonDown(ActionRef action) const {
    return Button(action) && StateOf(action).previousDirection <= 0;
}

bool InputPlayer::ButtonUp(ActionRef action) const {
    return !Button(action) && StateOf(action).previousDirection > 0;
}

bool InputPlayer::NegativeButton(ActionRef action) const {
    return StateOf(action).direction < 0;
}

bool InputPlayer::NegativeButtonDown(ActionRef action) const {
    return NegativeButton(action) && StateOf(action).previousDirection >= 0;
}

bool InputPlayer::NegativeButtonUp(ActionRef action) const {
    return !NegativeButton(action) && StateOf(action).previousDirection < 0;
}

bool InputPlayer::AnyButtonDown() const {
    return std::ranges::any_of(states, [](const ActionState& state) {
        return state.direction != 0 && state.direction != state.previousDirection;
    });
}

void InputPlayer::SetDeviceEnabled(DeviceKind device, bool enabled) {
    disabledDevices[size_t(device)] = !enabled;
}

void InputPlayer::SetCategoryEnabled(std::string_view category, bool enabled) {
    if (enabled)
        disabledCategories.erase(std::string(category));
    else
        disabledCategories.emplace(category);
}

void InputPlayer::SetGamepadLayoutEnabled(int categoryId, int layoutId, bool enabled) {
    if (enabled)
        disabledLayouts.erase({categoryId, layoutId});
    else
        disabledLayouts.emplace(categoryId, layoutId);
}

void InputPlayer::Update(const Keyboard* keyboard, const Gamepad* gamepad) {
    // Noted before the switches are applied, so a disabled gamepad still counts as present.
    hasGamepad = gamepad != nullptr;
    if (!IsDeviceEnabled(DeviceKind::Keyboard)) keyboard = nullptr;
    if (!IsDeviceEnabled(DeviceKind::Gamepad)) gamepad = nullptr;

    const auto actions = InputActions();
    for (size_t index = 0; index < actions.size(); ++index) {
        const InputAction& action = actions[index];
        ActionState& state = states[index];
        state.value = Read(action, keyboard, gamepad);
        if (state.value != 0 && !action.crossAxis.empty()) {
            // Two full axes, 1 and 1, are held to a common length of 1, which leaves about 0.71
            // here. A crossAxis that names no action throws.
            const float cross = Read(actions[ActionRef(action.crossAxis).Index().value()], keyboard, gamepad);
            state.value = ClampLength(Vec2{state.value, cross}, 1).x;
        }
        state.previousDirection = state.direction;
        state.direction = DirectionOf(state.value, state.previousDirection);
    }
}

float InputPlayer::Read(const InputAction& action, const Keyboard* keyboard, const Gamepad* gamepad) const {
    if (!keyboard && !gamepad) return 0;
    if (disabledCategories.contains(action.category.name)) return 0;
    // Drops the gamepad for this action alone; its key bindings still count.
    if (disabledLayouts.contains({action.category.id, kDefaultLayout})) gamepad = nullptr;

    float sum = 0;
    // Opposite keys cancel out, 1 - 1 = 0, while a key and a stick at 0.6 sum to 1.6 and are
    // clamped to 1.
    for (const Binding& binding : action.bindings) sum += binding.sign * ValueOf(binding, keyboard, gamepad);
    return Clamp(sum, -1.0f, 1.0f);
}

InputPlayer::ActionState InputPlayer::StateOf(ActionRef action) const {
    // An unknown action reads as one at rest.
    const auto index = action.Index();
    return index ? states[*index] : ActionState{};
}

}  // namespace fw
