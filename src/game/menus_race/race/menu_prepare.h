#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

class GameEngineItemDefinition;
class GameEngineShopItemPanelAttribute;
class PlayerBiker;

/// One racer's rider and bike in the prepare menu.
class PanelConfigure : public Component {
public:
    Required<ui::Label> labelSkater;  // the rider's name
    Required<ui::Label> labelBoard;   // the bike's
    Handle<ui::Image> stickerTest;
    /// They receive the attribute bars. Each lies two levels below a frame that is hidden until it is revealed.
    Required<Node> panelAttributesSkater, panelAttributesBoard;

    /// Step 1 reveals the rider, any other the bike.
    void Reveal(int step);
    void ShowTestSticker(bool show);

private:
    void OnCreate() override;
};

/// Stays up during a level's intro. Closing it starts the race.
class MenuPrepare : public Menu {
public:
    Required<ui::Button> buttonStart, buttonSkip;
    Required<ui::Label> labelButtonStart;
    Required<PanelConfigure> panelConfigureLeft, panelConfigureRight;
    Handle<PanelConfigure> panelLocalPlayer, panelOpponentPlayer;  // from the skip on
    Template<GameEngineShopItemPanelAttribute> templatePanelAttribute;

    /// Step 1 reveals the rider, any other the bike.
    void ShowLeftPanel(int step);
    void ShowRightPanel(int step);
    /// In a race battle this also begins the ten seconds after which the race starts by itself.
    void ShowStartButton();

    void OnSkipClicked();
    void StartClicked();
    void OnStartMatch() { ClosePrepare(); }
    void UpdatePanelConfiguration();
    void CreateAttributes(Node& panel, const GameEngineItemDefinition& item);

    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClose() override;
    void OnMenuClosed() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void FillPanel(PanelConfigure& panel, const PlayerBiker& racer);
    void UpdateOpponentBubble();
    void UpdateCountdown();
    void ClosePrepare();

    float timeInMenu = 0;       // s
    float timeBeforeStart = 0;  // s; no automatic start at 0
    bool showControls = false;  // the joypad's, put back when the menu has closed
    bool countdown = false;
    bool started = false;
    bool skipped = false;
};

}  // namespace fw
