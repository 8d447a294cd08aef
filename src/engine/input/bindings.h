#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/input_event.h"

namespace fw {

/// The actions that menus are steered with, by a gamepad or by player 0's keyboard as the D-pad and A would.
inline constexpr std::string_view kUiHorizontal = "UIHorizontal";
inline constexpr std::string_view kUiVertical = "UIVertical";
inline constexpr std::string_view kUiSubmit = "UISubmit";
inline constexpr std::string_view kUiCancel = "UICancel";
/// The shoulder buttons, and Page Up and Page Down.
inline constexpr std::string_view kUiPageLeft = "UIPageLeft";
inline constexpr std::string_view kUiPageRight = "UIPageRight";
/// Of a stick's full lean: inside it the menus' focus stays put.
inline constexpr float kUiMoveDeadZone = 0.5f;

/// One control that drives an action.
struct Binding {
    std::variant<Key, PadButton, PadAxis> control;
    float sign = 1;  // -1 drives the action's negative direction
};

/// A group of bindings that is switched on and off together.
struct MapCategory {
    int id;
    std::string_view name;
};

inline constexpr MapCategory kDefaultCategory{0, "Default"};
inline constexpr MapCategory kUiCategory{1, "UI"};
/// Every gamepad shares one layout.
inline constexpr int kDefaultLayout = 0;

/// Something that the player can do. Every action reads as an axis and as a button.
struct InputAction {
    int id;
    std::string_view name;
    MapCategory category;
    std::vector<Binding> bindings;
    std::string_view crossAxis;  // the other half of a stick: the pair is never longer than 1
};

/// The one table of what every key and gamepad control does.
std::span<const InputAction> InputActions();

/// An action given by name or by id. An unknown one is never pressed.
class ActionRef {
public:
    ActionRef(std::string_view name);
    ActionRef(const char* name) : ActionRef(std::string_view(name)) {}
    ActionRef(const std::string& name) : ActionRef(std::string_view(name)) {}
    ActionRef(int id);

    /// Its place in InputActions().
    std::optional<size_t> Index() const { return index; }

private:
    std::optional<size_t> index;
};

}  // namespace fw
