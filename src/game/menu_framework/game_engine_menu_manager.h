#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/menu_framework/game_engine_menu.h"

namespace fw {

class Menu;
class MenuChallengeRequest;
class MenuLoginTarvelle;
class MenuMessageCenter;
class MenuNotificationPopup;
class MenuOfferPopup;
class MenuRewardPopup;
class MenuShop;

/// Owns the scene's current menu. Every change of screen goes through it.
class GameEngineMenuManager : public Component {
public:
    /// Stands for the menu's own `openDelayTime`.
    static constexpr float kOwnDelay = -1;

    /// The manager that was created last.
    static inline RunLocal<Handle<GameEngineMenuManager>> menuManager;

    Handle<GameEngineMenu> CurrentMenu;
    Handle<GameEngineMenu> intialMenu;
    float initalMenuOpenDelayTime = 0;  // s
    Handle<Node> canvasLoading;

    // The menu scene's shared menus. Level scenes leave them empty.
    Handle<MenuNotificationPopup> menuNotificationPopup;
    Handle<MenuOfferPopup> menuOfferPopup;
    Handle<MenuRewardPopup> menuRewardPopup;
    Handle<Menu> menuOptions;
    Handle<Menu> menuPlayerProfile;
    Handle<Menu> menuLeaderboard;
    Handle<Menu> menuFriends;
    Handle<Menu> menuWheel;
    Handle<MenuShop> menuItems;
    Handle<Menu> menuMain;
    Handle<MenuMessageCenter> menuMessageCenter;
    Handle<MenuChallengeRequest> menuChallengeRequest;
    Handle<MenuLoginTarvelle> menuLoginTarvelle;

    /// Closes the current menu and shows this one, which may be null. `setPrevious` makes the closed menu its back
    /// target.
    void ShowMenu(GameEngineMenu* menu, bool setPrevious, float overrideOpenMenuTime, MenuCallbacks callbacks = {});
    void ShowMenu(GameEngineMenu* menu, MenuCallbacks callbacks = {});
    /// Opens the menu over the current one, which stays open but takes no input.
    void PushMenu(GameEngineMenu* menu, MenuCallbacks callbacks = {});
    /// Closes the current menu and reveals the covered one. `ignoreNotify` leaves out its two pop hooks.
    void PopMenu(bool ignoreNotify = false);
    /// Needs a current menu.
    void BackMenu();
    /// Leaves for another scene behind the loading screen, without closing the current menu.
    void StartGame(GameEngineMenu& caller, const std::string& sceneName);

    /// The menu that the current popup covers, or null.
    GameEngineMenu* GetMenuOwner() const { return popMenus.empty() ? nullptr : popMenus.back().Get(); }
    /// Adds "CurrentMenu", "OwnerMenu" and "Location" to an event's data.
    static void AddMenuLocationData(Json& dict);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    int Order(Hook hook) const override;

private:
    static bool MenuChainContains(const GameEngineMenu* menuChain, const GameEngineMenu& menu);
    static Routine LoadLevel(std::string sceneName);

    /// Answers the menu that it closed last: a closing hook may show a menu of its own, which is closed in turn,
    /// unless it is `keep`.
    Handle<GameEngineMenu> CloseCurrentMenu(const GameEngineMenu* keep = nullptr);
    static void Close(GameEngineMenu& menu);
    void BringUp(GameEngineMenu& menu, MenuCallbacks callbacks, float overrideOpenMenuTime);
    void OpenMenu(GameEngineMenu& menu, float overrideOpenMenuTime);
    void DelayedOpenMenu();
    void RestoreLostFocus();

    std::vector<Handle<GameEngineMenu>> popMenus;  // the most recently covered is last
    Handle<Node> lastSelectedObject;
};

}  // namespace fw
