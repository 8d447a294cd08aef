#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

class CoinMover;
class PlayerMatchPreviewNode;

/// The lobby of a race battle. It searches for a moment, presents a computer opponent, pays the fee while both
/// players' coins fly into the pot, and starts the race.
class MenuMatch : public Menu {
public:
    Required<ui::Button> buttonBack;
    Handle<Menu> menuOnlineChallenges;
    Required<Menu> menuFreeRide, menuMain;
    Required<PlayerMatchPreviewNode> playerPreviewNodeOwn1vs1, playerPreviewNodeOther1vs1;
    Required<ui::Label> labelPot, labelHeader, labelHeaderSmall;
    Required<ui::Group> canvasGroupPot;
    Required<AudioSource> audioSearch;
    Sound clipStart, audioCoin, audioMessage;
    std::vector<SpritePtr> searchPics;  // at least one
    SpritePtr defaultProfilePicture;
    Handle<ui::Image> speechBubble;  // the opponent's
    Handle<ui::Label> speechBubbleText;
    Required<CoinMover> coinMoverOther, coinMoverOwn;  // both end at the pot

    bool opponentFound = false;

    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnMenuClosed() override;
    void OnBackClicked();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowRace();
    void ShowNextSearchPic();
    void ShowSpeechBubble(bool show);
    void ResetCoinMovers();
    void StopEverything();

    void SimulateOpponentJoined();
    void EnableCountdown();
    void FillPot();
    void PayEvent();
    void OnPaymentFailed(int cause);
    void AwaitStart();
    void StartRace();

    float timeBeforeNextSearchPic = 0;  // s
    bool countdownEnabled = false;      // coins are flowing
    float potSize = 0;
    float maximumPotSize = 0;
    float coins = 0;          // left on each card
    float decreaseCoins = 0;  // per second, from each card
    int initialCoins = 0;     // the player's balance before the fee
    bool payingEvent = false;
    float timeSinceCoinAnimation = 0;  // s
    bool startEventAfterCountdown = false;
};

}  // namespace fw
