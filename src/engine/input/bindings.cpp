/*
 * Holds the table that ties actions to keys and gamepad controls, and resolves names and ids to
 * places in it. An ActionRef searches once, when it is constructed, and from then on carries only
 * the index.
 */
#include "engine/input/bindings.h"

#include <algorithm>

namespace fw {
namespace {

using Pad = PadButton;

// An action's place here differs from its id: "Jump" has id 11 but index 5. Names and ids must
// stay unique, since a lookup stops at the first match. Stick halves name each other as cross
// axis, so renaming one means changing its partner too. Actions without bindings can still be
// found, but no control drives them.
const std::vector<InputAction> kActions = {
    {0,
     "Move Horizontal",
     kDefaultCategory,
     {{Key::Right}, {Key::Left, -1}, {Key::D}, {Key::A, -1}, {PadAxis::LeftX}, {Pad::DpadRight}, {Pad::DpadLeft, -1}},
     "Move Vertical"},
    {1,
     "Move Vertical",
     kDefaultCategory,
     {{Key::Up}, {Key::Down, -1}, {Key::W}, {Key::S, -1}, {PadAxis::LeftY}, {Pad::DpadUp}, {Pad::DpadDown, -1}},
     "Move Horizontal"},
    {7, "Trick Horizontal", kDefaultCategory, {{PadAxis::RightX}}, "Trick Vertical"},
    {8, "Trick Vertical", kDefaultCategory, {{PadAxis::RightY}}, "Trick Horizontal"},
    {9, "Pump", kDefaultCategory, {{Key::LeftShift}, {Key::RightShift}, {Pad::X}, {PadAxis::LeftTrigger}}},
    {11, "Jump", kDefaultCategory, {{Key::Space}, {Pad::A}, {PadAxis::RightTrigger}}},
    {13, "Camera", kDefaultCategory, {{Key::C}, {Pad::Y}}},
    {10, "Pause", kDefaultCategory, {{Key::Escape}, {Pad::Start}}},

    {3,
     kUiHorizontal,
     kUiCategory,
     {{Key::Right}, {Key::Left, -1}, {Key::D}, {Key::A, -1}, {PadAxis::LeftX}, {Pad::DpadRight}, {Pad::DpadLeft, -1}}},
    {4,
     kUiVertical,
     kUiCategory,
     {{Key::Up}, {Key::Down, -1}, {Key::W}, {Key::S, -1}, {PadAxis::LeftY}, {Pad::DpadUp}, {Pad::DpadDown, -1}}},
    {5, kUiCancel, kUiCategory, {{Key::Escape}, {Pad::B}, {Pad::Back}}},
    {6, kUiSubmit, kUiCategory, {{Key::Return}, {Key::KeypadEnter}, {Key::Space}, {Pad::A}}},
    {17, "UIScrollUp", kUiCategory, {{Key::PageUp}, {PadAxis::RightY}}},
    {18, "UIScrollDown", kUiCategory, {{Key::PageDown}, {PadAxis::RightY, -1}}},
    {19, kUiPageLeft, kUiCategory, {{Key::PageUp}, {Pad::LeftShoulder}}},
    {20, kUiPageRight, kUiCategory, {{Key::PageDown}, {Pad::RightShoulder}}},

    {2, "Action", kDefaultCategory, {}},
    {12, "SwitchCharacter", kDefaultCategory, {}},
    {15, "SwitchJump", kDefaultCategory, {}},
    {16, "SwitchParachute", kDefaultCategory, {}},
};

// Takes a pointer to the member to compare, so one search serves both names and ids.
template <class Value>
std::optional<size_t> FindAction(Value InputAction::*field, Value wanted) {
    const auto found = std::ranges::find(kActions, wanted, field);
    // No match gives an empty optional rather than an index past the end.
    return found == kActions.end() ? std::nullopt : std::optional(size_t(found - kActions.begin()));
}

}  // namespace

std::span<const InputAction> InputActions() {
    return kActions;
}

// The name must match exactly, case included.
ActionRef::ActionRef(std::string_view name) : index(FindAction(&InputAction::name, name)) {}

ActionRef::ActionRef(int id) : index(FindAction(&InputAction::id, id)) {}

}  // namespace fw
