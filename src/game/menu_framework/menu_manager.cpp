#include "game/menu_framework/menu_manager.h"

#include "engine/core/log.h"
#include "game/items/game_profile.h"
#include "game/items/level_definition.h"

namespace fw {
namespace {

constexpr float kLongestWithoutMenu = 2;  // s

}  // namespace

void MenuManager::StartTutorial(const std::string& returnToMenu) {
    // Meshes and textures go with their last user, so the level scene finds nothing left to release.
    GameProfile& profile = *GameProfile::Instance();
    profile.SetSelectedLevelDefinition(levelDefinitionTutorial, GameMode::Tutorial);
    profile.returnToMenuAfterGame = returnToMenu;
    StartGame(*CurrentMenu, levelDefinitionTutorial->sceneName);
}

void MenuManager::OnUpdate() {
    GameEngineMenuManager::OnUpdate();
    if (!menuGameMode) return;

    if (currentMenuNullTimer > kLongestWithoutMenu) {
        LogInfo("currentMenuNullTimer > 2f");
        currentMenuNullTimer = 0;
        ShowMenu(menuGameMode);
    }
    currentMenuNullTimer = CurrentMenu ? 0 : currentMenuNullTimer + Time::Delta();
}

}  // namespace fw
