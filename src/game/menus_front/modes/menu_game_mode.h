#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

class GameEngineItemDefinition;
class GameEnginePlayerAccountCurrencyLabelRepresentation;
class MenuButtonGameMode;
class PlayerBiker;

/// The hub: the player's rider on their bike, and a button for each way to play. Until the tutorial has been played
/// and the training map opened, it offers only the next of those two steps and allows no popups.
class MenuGameMode : public Menu {
public:
    Required<Menu> menuMain;
    Sound audioClipStandard;  // the menu scene's music
    std::vector<Handle<MenuButtonGameMode>> menuButtonGameModes;
    GameEngineItemDefinition* rewardPlayedTutorial = nullptr;
    GameEngineItemDefinition* rewardOpenedTrainingMenu = nullptr;
    Required<GameEnginePlayerAccountCurrencyLabelRepresentation> labelFreeCoins;
    Required<PlayerBiker> playerBiker;  // outside the menu, so that it lives on while the menu is closed
    Required<ui::Label> bikeName, characterName;

    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnMenuClose() override;
    void OnNetworkRoomJoined() override;
    bool NotificationCanShow(NotificationType type) const override;

    void OnBackClicked();
    void OnOptionsClicked();
    void OnStartTutorial(const std::string& sceneName);
    void UpdateButtons();
    void RemoveCallbacks();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateAutoplay() override;

    void OnReLoginRequired();
    void BuildPreview();
    void SetBikeHeight(float height);
    void UpdateFreeCoinsLabel();
    bool IsFirstRunOver() const;

    Vec3 bikePosition;  // local, as the scene placed it
};

}  // namespace fw
