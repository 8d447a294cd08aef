#pragma once

// What is worked by pointer or gamepad.

#include "content/kit/widgets.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "game/menu_framework/game_engine_key_handler.h"

namespace fw::kit {

struct ButtonLook {
    Color color;
    Vec2 size{220, 60};
    float textSize = 24;

    constexpr ButtonLook Sized(float width, float height = 60) const { return {color, {width, height}, height * 0.4f}; }
};

inline constexpr ButtonLook kPrimary{kOrange};
inline constexpr ButtonLook kSecondary{kBlue};
inline constexpr ButtonLook kQuiet{Color::Hex(0x34497F)};
inline constexpr ButtonLook kPositive{Color::Hex(0x2FB460)};
inline constexpr ButtonLook kDanger{kRed};

/// A button whose node carries its face, its focusable and a row, so a picture or a second label can be added beside
/// the caption. With `icon` the row begins with that icon.
ui::Button& Button(NodeRef parent, std::string name, std::string caption, const ButtonLook& look = kSecondary,
                   std::string_view icon = {});
/// A square button that shows only an icon.
ui::Button& IconButton(NodeRef parent, std::string name, std::string_view icon, Color color = kQuiet.color,
                       float size = kTouchSize);
/// One of a row of tabs. Its owner marks the chosen one by the colour of its face.
ui::Button& Tab(NodeRef parent, std::string name, std::string caption, std::string_view icon = {});
/// Makes a card, or any node with a graphic that takes hits, a button with a focus frame of that corner radius.
ui::Button& AsButton(NodeRef node, float radius = kCardRadius);
/// Makes a node, such as a template's top node, a tappable row of a list whose links are made by code.
ui::Button& AsListRow(NodeRef node, float height = 64);
/// Gives the selectable on a node the focus frame.
GameEngineFocusable& AddFocus(NodeRef node, float radius = kCardRadius);

inline ui::Image& FaceOf(NodeRef button) {
    return button->Require<ui::Image>();
}
inline GameEngineFocusable& FocusOf(NodeRef button) {
    return button->Require<GameEngineFocusable>();
}
ui::Label& CaptionOf(NodeRef button);

/// Lets code set the element's links; where none is set, a move goes to the nearest element.
template <class T>
T& Linkable(T& selectable) {
    GameEngineFocusable& focus = FocusOf(selectable);
    focus.overideStandardNavigation = focus.upAuto = focus.downAuto = focus.leftAuto = focus.rightAuto = true;
    return selectable;
}

/// Calls the owner's method at each click, and hands the button back.
template <class Owner, class Method>
ui::Button& OnClick(ui::Button& button, Owner& owner, Method method) {
    button.onClick.Add(&owner, std::move(method));
    return button;
}

/// Lets an action of the input map, such as "UICancel", click the button wherever the focus is.
GameEngineKeyHandler& Shortcut(ui::Button& button, std::string action);
/// The same for a button that belongs to no menu and lies above them all.
GameEngineKeyHandler& OverlayShortcut(ui::Button& button, std::string action);

ui::TextField& Input(NodeRef parent, std::string name, std::string placeholder, bool isPassword = false);
ui::Slider& Slider(NodeRef parent, std::string name);

}  // namespace fw::kit
