#pragma once

#include <functional>
#include <vector>

#include "content/kit/kit.h"
#include "content/screens/rider_preview.h"
#include "game/menus_front/base/background.h"
#include "game/menus_front/base/menu_header.h"
#include "game/menus_front/base/menu_main.h"
#include "game/menus_front/modes/menu_button_game_mode.h"
#include "game/menus_front/modes/menu_game_mode.h"

namespace fw::content {

inline constexpr const char* kMenuSceneName = "Menu";

/// The game-mode menu's buttons that lead to other screens. A screen's builder sets their `menuToOpen`.
struct GameModeButtons {
    Handle<MenuButtonGameMode> training, raceBattle;  // the level map
    Handle<MenuButtonGameMode> events;
    Handle<MenuButtonGameMode> bikes, riders;  // the shop
};

/// The scene "Menu" while it is being built. A builder adds its full screens to `screens` and its popups to `popups`,
/// and fills the manager's slots and the other links that lead to them:
///
///     auto& menu = kit::Screen<MenuFriends>(scene.screens, "FRIENDS", "Friends");
///     menu.menuHeader = scene.header;
///     scene.manager.menuFriends = menu;
struct MenuSceneParts {
    Node& root;  // for what is not on the canvas, such as a RiderPreview
    MenuManager& manager;
    Node& screens;
    Node& popups;

    Handle<Background> background;
    Handle<MenuHeader> header;
    Handle<MenuMain> main;  // a menu that a race returns to goes into its `backToMenus`
    Handle<MenuGameMode> gameMode;
    GameModeButtons buttons;
    RiderPreview preview;  // the game-mode menu's

    /// These run once every builder has added its screens, for links to a screen that comes later.
    std::vector<std::function<void()>> links;

    /// Null while the scene has none.
    template <class T>
    T* Find() const {
        return root.GetInChildren<T>(Inactive::Include);
    }
};

/// Registers the scene and the templates of its own screens.
void RegisterMenuScene();

}  // namespace fw::content
