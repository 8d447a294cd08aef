#pragma once

#include <string>
#include <vector>

#include "game/menu_framework/game_engine_focusable.h"

namespace fw {

class GameEngineMenu;
class GameEngineMenuManager;
class GameEngineSnapScrollView;

/// Turns buttons and the back key into an event, while its element, its menu and the menu manager allow it.
class GameEngineKeyHandler : public Component {
public:
    bool onlyIfSelected = true;
    bool onlyIfInteractable = true;
    bool onlyIfMenuIsInteractable = true;
    bool onlyIfMenuIsTopLevel = true;
    bool onlyIfParentsAreInteractable = false;
    Selectables onlyIfSelectablesAreInteractable;
    Handle<Node> onlyIfPanelIsSelected;  // a page of the snap scroll view above the handler

    bool clickSound = false;
    std::vector<std::string> keys;
    std::vector<Defs::GameEngineInputActionID> actionIDs;
    bool invokeFromButton = false;  // also click the button on this node
    Event<> onKeyDown;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { Check(); }

    void Check();
    bool AllGatesAreOpen() const;
    bool MenuAllowsIt() const;
    bool IsTopLevel() const;
    bool PanelIsSelected() const;
    bool ParentsAreInteractable() const;
    bool FireForButtons();
    void Fire(bool clickButton);

    Handle<GameEngineMenu> menu;
    Handle<GameEngineMenuManager> menuManager;
    Handle<ui::Selectable> selectable;
    Handle<GameEngineSnapScrollView> snapScrollView;
    bool checkAndroidBackKey = false;
};

}  // namespace fw
