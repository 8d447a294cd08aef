#pragma once

#include "game/menu_framework/game_engine_menu_manager.h"
#include "game/menu_framework/menu.h"

namespace fw {

class GameEngineItemDefinition;
class LevelDefinition;

/// The game's menu manager, on the node named "MenuManager" of every scene.
class MenuManager : public GameEngineMenuManager {
public:
    /// The scene's manager, or null.
    static MenuManager* Current() { return dynamic_cast<MenuManager*>(menuManager->Get()); }

    GameEngineItemDefinition* rewardItemQuickgame = nullptr;
    GameEngineItemDefinition* rewardPlayedTutorial = nullptr;
    Handle<Menu> menuGameMode;  // where a player ends up who is left without a menu; empty in level scenes
    Handle<Menu> menuTestJumpDirectIntoMenu;
    LevelDefinition* levelDefinitionTutorial = nullptr;

    /// `returnToMenu` names the menu to open when the tutorial is over.
    void StartTutorial(const std::string& returnToMenu);

protected:
    void OnUpdate() override;

private:
    float currentMenuNullTimer = 0;  // s
};

}  // namespace fw
