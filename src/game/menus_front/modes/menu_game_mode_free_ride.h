#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

class BikeDefinition;
class Dialog;
class DialogTutor;
class GameEngineItemDefinition;
class GameEngineScrollIndicators;
class GameEngineScrollView;
class LevelDefinition;
class MenuGameMode;
class MenuMatch;
class MenuShop;
class PanelLevelNode;

/// The level map: a scrolling row of cards for the selected game mode. It introduces each new kind of level, promotes
/// the next bike and the cameras, and starts the level that the player taps.
class MenuGameModeFreeRide : public Menu {
public:
    Required<MenuGameMode> menuGameModeSelect;  // the way back; its preview rider plays the tutor
    Required<MenuMatch> menuMatch;
    Required<Menu> menuMain;

    Required<GameEngineScrollView> scrollView;
    Required<Node> panelLevelNodes;                   // the row
    Required<Node> placeholderStart, placeholderEnd;  // in the row only while the map is shown
    Required<GameEngineScrollIndicators> scrollIndicators;
    Required<ui::Button> buttonBack;
    Required<ui::Label> labelHeader;

    Template<PanelLevelNode> templatePanelLevelNode;
    Template<Dialog> templateDialog;
    Template<DialogTutor> templateDialogTutor, templateDialogNextBike;
    GameEngineItemDefinition* itemCameraSwitch = nullptr;

    void OnMenuOpening() override;
    void OnMenuOpened() override;
    void OnMenuClosed() override;

    void OnBackClicked();
    void OnOptionsClicked();
    void OnNodeClicked(PanelLevelNode& card);

    /// In the row's order.
    std::vector<PanelLevelNode*> Cards() const;

private:
    void OnUpdate() override;
    void OnAppPause(bool paused) override;

    bool IsCurrent() const;
    /// Answers whether it has left for the main menu.
    bool ReloginIfRequired();
    void BuildLevelNodes();
    PanelLevelNode& AddCard(LevelDefinition& level, int number);
    void FocusCard(PanelLevelNode& card);
    void CenterSelection();
    void ResetScrollSpeed();
    void ParkPlaceholders();
    void SaveSelection() const;

    // The tutor and his promotions (menu_game_mode_free_ride_tutor.cpp)
    void IntroduceTraining();
    void IntroduceNextBattle();
    DialogTutor& MakeTutorDialog(const Template<DialogTutor>& from, std::string header, std::vector<std::string> lines);
    void ShowTutorDialog(std::string title, std::vector<std::string> lines);
    void PushPromotion(DialogTutor& dialog, std::string action, bool forceShow, void (MenuGameModeFreeRide::*onShow)());
    /// Answers whether the promotion was due.
    bool ShowShopCamera();
    void ShowShopCameraDialog(bool forceShow);
    void OnShowShopCamera();
    void ShowBikePopup();
    void ShowNextBikeDialog(BikeDefinition& bike, bool forceShowBike);
    void OnShowNextBike();
    /// Shows the manager's shop and answers it, or null when the scene has none.
    MenuShop* OpenShop();

    // Starting a level (menu_game_mode_free_ride_start.cpp)
    void StartOffline(const LevelDefinition& level);
    void RequestStart(const LevelDefinition& level);
    /// Answers false when another start came first.
    bool AcceptStart(const std::string& returnToMenu);
    void OnReadyToStartTraining();
    void OnReadyToStartBonusLevel();
    void OnReadyToStartMultiplayer();
    void OnError();
    void OnInsufficientCoins();
    Dialog& MakeFundsDialog(std::string title) const;
    void ShowShopCoins();
    void OnOpenShop();
    void OnWatchVideo();
    void OnVideoFinished();
    void OnPlayOnline();
    void ClickLastNode();

    LevelDefinition* levelSelected = nullptr;
    Handle<PanelLevelNode> levelNodeClicked;
    BikeDefinition* nextBike = nullptr;
    bool gameStarted = false;  // until the next opening
};

}  // namespace fw
