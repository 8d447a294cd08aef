#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

class CharacterDefinition;
class CoinMover;
class PlayerMatchPreviewNode;
struct MultiplayerResult;

/// The screen after a battle or a challenge. It reports the outcome once, pours the pot into the winner's card, and
/// rewards the first win of a challenge with a new character. The way back opens when nothing is pending.
class MenuMatchResult : public Menu {
public:
    /// By which a race returns to it.
    static constexpr const char* kNodeName = "MenuMatchResult";

    Handle<Menu> menuOnlineChallenges;
    Required<Menu> menuFreeRide, menuGameModeSelect;
    Required<ui::Button> buttonBack, buttonRevenge, buttonDoubleCoins;
    Required<ui::Label> labelTotalPot;
    Required<PlayerMatchPreviewNode> previewOwn, previewOther;
    Required<ui::Image> speechBubbleOther, speechBubbleOwn;
    Required<ui::Label> speechBubbleOtherText, speechBubbleOwnText;
    Required<ui::Image> imageVS, imagePot;
    Sound audioCoin;
    Required<CoinMover> coinMoverOther, coinMoverOwn;  // both start at the pot

    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosed() override;
    void OnMenuPoped(GameEngineMenu* popedMenu) override;

    void OnBackClicked();
    void OnDoubleCoinsClicked();
    void UpdateDoubleCoinsButton();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowCards(const MultiplayerResult& result);
    void HideSpeechBubbles();
    void ReportFinish(MultiplayerResult& result);
    void OnFinishReported(bool succeeded);
    void GrantCharacter();
    void OnCharacterGranted(const CharacterDefinition& character);
    bool CanShowBackButton(bool checkFirstFinishedCoinAnimationDone) const;
    void ShowBackButton();
    void GoToMenu(Menu* menu);

    // The pot (menu_match_result_pot.cpp)
    static int GetPrize();
    void PreparePot(float secondsToCountdown);
    void EnableCountdown();
    void UpdatePot();
    void PourPot();
    void OnPotEmptied();
    void DisableCountdown();
    void StopPot();
    void ShowRealBalance();
    void DoubleCoins();
    void OnCoinsDoubled();

    bool hasWon = false;
    bool earnsPrize = false;  // as far as is known, the server pays the pot to the player
    bool finishingEvent = false;

    float potLeft = 0;
    float coins = 0;                // moved to the winner so far
    float deductPot = 0;            // per second
    int initialCoins = 0;           // the player's balance before the prize
    bool countdownEnabled = false;  // coins are flowing
    bool firstCoinAnimationFinished = false;
    bool isDoublingCoins = false;
    bool usedDoubleCoinsButton = false;

    Handle<Menu> cachedBackMenu;    // waits for a popup to close
    bool winCharacter = false;      // one is due
    bool winningCharacter = false;  // it is being granted
    bool rankUpShown = false;       // the reward popup has been open
};

}  // namespace fw
