#pragma once

// The frames that menus stand in, and the scene around them.

#include "content/kit/controls.h"
#include "engine/core/type_name.h"
#include "game/menu_framework/menu_manager.h"

namespace fw::kit {

/// The layers of a scene with menus, from the back to the front. Above them all is the loading screen.
struct MenuScene {
    MenuManager& manager;
    Node& backdrop;  // the menu scene's picture, or a race's HUD
    Node& screens;
    Node& header;
    Node& popups;
};

/// Adds the manager and the canvas to a scene's root.
MenuScene AddMenuScene(Node& root);

// Places in the drawing order, for canvases of their own.
inline constexpr int kDialogOrder = 100;
inline constexpr int kLoadingOrder = 200;
inline constexpr int kSystemOrder = 300;  // adverts, toasts and prompts

/// Gives a node what every menu has: a group, and the shared open and close animation.
void PrepareMenuNode(Node& node);

/// A menu with nothing on it, on a node that exists. Its content goes into Sheet or Window.
template <class T>
T& AsMenu(Node& node) {
    PrepareMenuNode(node);
    T& menu = node.Add<T>();
    menu.dontShowNewsFeed = true;
    return menu;
}

/// The same on a new node that is named after the class.
template <class T>
T& BareMenu(NodeRef parent) {
    return AsMenu<T>(Area(parent, TypeName(typeid(T))));
}

/// The whole screen, sliding in and out with its menu. Made on first use.
Node& Sheet(Menu& menu);

void AddScreenFrame(Menu& menu, std::string title, std::string location);

/// A full screen below the header bar: a title row, and Body(menu) beneath it.
template <class T>
T& Screen(NodeRef parent, std::string title, std::string location) {
    T& menu = BareMenu<T>(parent);
    AddScreenFrame(menu, std::move(title), std::move(location));
    return menu;
}

/// Dims and blocks whatever is behind the menu.
ui::Image& Scrim(Menu& menu, float darkness = 0.62f);
/// A centred box that pops up with its menu.
Node& Window(Menu& menu, Vec2 size);
/// Scrim, and a window with a panel, a title row and Body(menu).
void AddPopupFrame(Menu& menu, std::string title, Vec2 size);

template <class T>
T& Popup(NodeRef parent, std::string title, Vec2 size) {
    T& menu = BareMenu<T>(parent);
    AddPopupFrame(menu, std::move(title), size);
    return menu;
}

// The parts of a screen's or a popup's frame.
Node& Body(Menu& menu);
ui::Label& TitleOf(Menu& menu);
/// A screen's row with the back button and the title. What is added to it stands at the right.
Node& TitleRow(Menu& menu);

/// The way out, which the cancel action also takes: an arrow in a screen's title row, a cross on a popup's corner.
ui::Button& BackButton(Menu& menu);

template <class T, class Method>
ui::Button& BackButton(T& menu, Method method) {
    return OnClick(BackButton(menu), menu, std::move(method));
}

/// Registers the spinner's template and the kit's pictures.
void RegisterKit();

}  // namespace fw::kit
