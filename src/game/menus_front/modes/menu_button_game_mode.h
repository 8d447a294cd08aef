#pragma once

#include <string>

#include "engine/ui/label.h"

namespace fw {

class CoinMover;
class GameModeBadge;
class LevelDefinition;
class Menu;
class MenuGameMode;

/// A button of the game-mode menu. Its node carries the button, to whose click it binds itself, and a group.
class MenuButtonGameMode : public Component {
public:
    Required<MenuGameMode> menuGameMode;
    Handle<Menu> menuToOpen;
    bool hideIfLocked = false;  // wins over disableIfLocked
    bool disableIfLocked = false;
    bool lockIfOffline = false;
    std::string slidingTextOnline, slidingTextOffline;
    Handle<ui::Label> labelSlidingText;
    bool isEnabled = false;  // false while it is locked
    int autoPlayWeight = 1;  // its tickets in the debug autoplay's draw
    Handle<GameModeBadge> promotionBadge;

    virtual void UpdateSlidingText();
    virtual void OnClicked();
    /// Locks or unlocks it as its menu opens.
    virtual void Refresh();
    virtual void OnClose() {}

    void EnableItem() { SetUnlocked(true); }
    void DisableItem() { SetUnlocked(false); }
    void TryAutoplay();

protected:
    void OnStart() override;
    /// Logged in, with the tutorial played and the training map opened.
    bool HasFinishedFirstRun() const;

private:
    void SetUnlocked(bool unlocked);
};

/// Opens the level map for training.
class MenuButtonGameModeQuickGame : public MenuButtonGameMode {
public:
    Required<Node> finger;  // points at it after the tutorial

    void OnClicked() override;
    void Refresh() override;
};

/// Opens its menu for race battles.
class MenuButtonGameModeOnline : public MenuButtonGameMode {
public:
    void OnClicked() override;
    void Refresh() override;
};

class MenuButtonGameModeTutorial : public MenuButtonGameMode {
public:
    LevelDefinition* levelDefinitionTutorial = nullptr;

    MenuButtonGameModeTutorial() { autoPlayWeight = 0; }
    void OnClicked() override;
    void Refresh() override;
};

/// Opens the shop, which is its `menuToOpen`, on the bikes or the riders.
class MenuButtonGameModeReward : public MenuButtonGameMode {
public:
    enum class Category { Bike, Character };

    Category category = Category::Bike;
    Required<Node> imageAvailable;  // shown while the player can afford something there

    /// Whether any store has an item of that category which the player can buy now.
    static bool CanPurchaseAnyItemWithCashVirtualCurrency(const std::string& category);

    void OnClicked() override;
    void Refresh() override;
};

/// Pays coins for a video, or leads to the shop's coins when there is none.
class MenuButtonGameModeFreeCoins : public MenuButtonGameMode {
public:
    Required<CoinMover> coinMover;

    MenuButtonGameModeFreeCoins() { autoPlayWeight = 0; }
    void OnClicked() override;
    void Refresh() override;
    void OnClose() override;

private:
    void OnVideoFinished();
};

}  // namespace fw
