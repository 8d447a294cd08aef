#pragma once

#include <bitset>
#include <set>
#include <string_view>
#include <vector>

#include "engine/input/bindings.h"
#include "engine/input/devices.h"

namespace fw {

enum class DeviceKind { Keyboard, Mouse, Gamepad };

/// One player's actions in this tick. "Down" and "up" last exactly one tick.
class InputPlayer {
public:
    InputPlayer();

    /// -1..1, up and right positive.
    float Axis(ActionRef action) const { return StateOf(action).value; }

    bool Button(ActionRef action) const;
    bool ButtonDown(ActionRef action) const;
    bool ButtonUp(ActionRef action) const;
    bool NegativeButton(ActionRef action) const;
    bool NegativeButtonDown(ActionRef action) const;
    bool NegativeButtonUp(ActionRef action) const;
    /// Some action was pressed in this tick, in either direction.
    bool AnyButtonDown() const;

    bool HasGamepad() const { return hasGamepad; }

    /// Bindings can be switched off by device, by category, and for gamepads by category and layout. A change counts
    /// from the next tick. Raw keys and touches are not affected.
    void SetDeviceEnabled(DeviceKind device, bool enabled);
    bool IsDeviceEnabled(DeviceKind device) const { return !disabledDevices[size_t(device)]; }
    void SetCategoryEnabled(std::string_view category, bool enabled);
    void SetGamepadLayoutEnabled(int categoryId, int layoutId, bool enabled);

private:
    friend class Input;

    struct ActionState {
        float value = 0;
        int direction = 0;  // as a button: -1, 0 or 1
        int previousDirection = 0;
    };

    /// Either device may be null.
    void Update(const Keyboard* keyboard, const Gamepad* gamepad);
    float Read(const InputAction& action, const Keyboard* keyboard, const Gamepad* gamepad) const;
    ActionState StateOf(ActionRef action) const;

    std::vector<ActionState> states;  // by place in InputActions()
    std::bitset<3> disabledDevices;
    std::set<std::string, std::less<>> disabledCategories;
    std::set<std::pair<int, int>> disabledLayouts;
    bool hasGamepad = false;
};

}  // namespace fw
