/*
 * Runs the lobby before a race as a chain of timers and flags. A random wait ends with a bot on
 * the opponent's card, then the countdown drains both cards into the pot while the payment is
 * sent. On each update the menu either fills the pot or waits to start. The race starts once the
 * pot has been full for a second and the payment has been answered, whichever comes later. A
 * failed payment clears the flags, so no start can follow.
 */
#include "game/menus_race/race/menu_match.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/account/network_player.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_profile.h"
#include "game/items/match_maker.h"
#include "game/items/rank_status.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/coin_mover.h"
#include "game/menus_front/base/menu_header.h"
#include "game/menus_race/race/menu_match_result.h"
#include "game/menus_race/race/player_match_preview_node.h"

namespace fw {
namespace {

constexpr std::string_view kCoinAudioTimer = "PlayCoinAudio";
constexpr std::string_view kCountdownTimer = "EnableCountdown";
constexpr std::string_view kPayTimer = "PayEvent";

/// What the lobby shows and loads: the selected event's, or else the selected level's.
struct RaceOnOffer {
    int fee;
    std::string name, collectionName, sceneName;
};

// Reads the profile afresh on each call, so the fee shown, the coins counted and the scene loaded
// agree only while the selection stays the same.
RaceOnOffer SelectedRace() {
    const GameProfile& profile = *GameProfile::Instance();
    if (const EventConfiguration* event = profile.selectedEventConfiguration()) {
        const EventDefinition& definition = *event->eventDefinition;
        return {event->Fee, definition.eventName, event->eventCollection->Name, definition.levelDefinition->sceneName};
    }
    const LevelDefinition& level = *profile.selectedLevelDefinition();
    return {level.fee, level.levelName, "", level.sceneName};
}

}  // namespace

void MenuMatch::OnCreate() {
    Menu::OnCreate();
    ShowSpeechBubble(false);
}

void MenuMatch::OnMenuOpen() {
    Menu::OnMenuOpen();
    // The menu can be opened again after a race or a failed payment, and a flag left set would
    // resume that earlier countdown or start.
    countdownEnabled = payingEvent = startEventAfterCountdown = opponentFound = false;
    timeSinceCoinAnimation = 0;
    ShowSpeechBubble(false);
    GameProfile::Instance()->returnToMenuAfterGame.reset();

    menuHeader->ShowPanel();
    menuHeader->buttonHome->GetNode().SetActive(true);
    buttonBack->GetNode().SetActive(true);
    ShowRace();
    ShowNextSearchPic();
    menuHeader->FadeOutPanel(MenuHeader::kDimmed);
}

void MenuMatch::ShowRace() {
    constexpr float kFillSeconds = 3, kLeastCoinsPerSecond = 10;
    const RaceOnOffer race = SelectedRace();
    labelHeader->SetText(ToUpper(race.name));
    labelHeaderSmall->SetText(race.collectionName);

    const PlayerAccountProfile& player = *PlayerAccount::Instance()->userProfile;
    playerPreviewNodeOwn1vs1->Set(player.userDisplayName, player.rank(), player.userProfilePicture,
                                  player.userCountryCode);
    playerPreviewNodeOwn1vs1->labelCoins->SetText(FormatGrouped(race.fee));

    PlayerMatchPreviewNode& other = *playerPreviewNodeOther1vs1;
    other.imageCountry->GetNode().SetActive(false);
    other.rankStatus->SetRank();
    other.labelCoins->SetText("---");
    other.labelName->SetText("Searching for opponents...");

    coins = float(race.fee);
    maximumPotSize = 2 * coins;
    // The drain takes three seconds but never runs slower than 10 coins a second. A fee of 300
    // drains at 100 a second; a fee of 15 would give 5, is raised to 10, and is gone after 1.5
    // seconds.
    decreaseCoins = std::max(coins / kFillSeconds, kLeastCoinsPerSecond);
    potSize = 0;
    labelPot->SetText("POT");
}

void MenuMatch::ShowNextSearchPic() {
    constexpr float kSecondsPerPicture = 0.075f;
    playerPreviewNodeOther1vs1->imagePreview->sprite = GameRandom().Pick(searchPics);
    // Starts over in full instead of carrying the overshoot, so a slow frame changes the picture
    // once and doesn't catch up.
    timeBeforeNextSearchPic = kSecondsPerPicture;
}

void MenuMatch::OnMenuOpened() {
    constexpr float kShortestSearchSeconds = 1, kLongestSearchSeconds = 3;
    Menu::OnMenuOpened();
    GameProfile::Instance()->returnToMenuAfterGame.reset();
    ResetCoinMovers();

    PlayerAccount& account = *PlayerAccount::Instance();
    // Comes before the search sound and timer are started, so that nothing runs on in the lobby
    // while the player logs in again.
    if (account.IsReLoginRequired(false, false)) {
        StopEverything();
        return account.Relogin(*menuManager, *menuMain);
    }
    audioSearch->Play();
    After("SimulateOpponentJoined", GameRandom().Real(kShortestSearchSeconds, kLongestSearchSeconds),
          [this] { SimulateOpponentJoined(); });
    // Notifications are let in only during the search; SimulateOpponentJoined shuts them out again
    // before the coins move.
    SetNotificationsEnabled(true);
}

void MenuMatch::SimulateOpponentJoined() {
    constexpr float kGreetingSeconds = 0.4f;
    opponentFound = true;
    SetNotificationsEnabled(false);
    audioSearch->Stop();
    GameEngineAudio::Instance()->PlayOneShot(clipStart);

    const NetworkPlayerPtr bot = MatchMaker().CreateBot(defaultProfilePicture);
    playerPreviewNodeOther1vs1->Set(bot->name, bot->rank, bot->spriteProfilePicture, bot->location);
    playerPreviewNodeOther1vs1->labelCoins->SetText(FormatGrouped(SelectedRace().fee));
    After(kCountdownTimer, kGreetingSeconds, [this] { EnableCountdown(); });
    // From here the player can't leave by this button, as the payment is about to follow.
    // OnPaymentFailed brings it back.
    buttonBack->GetNode().SetActive(false);
}

void MenuMatch::EnableCountdown() {
    constexpr float kSecondsPerCoinSound = 0.1f, kSecondsToPayment = 0.3f;
    countdownEnabled = true;
    Every(kCoinAudioTimer, 0, kSecondsPerCoinSound, [this] { GameEngineAudio::Instance()->PlayOneShot(audioCoin); });
    // Must be read before PayEvent, because FillPot counts the header down from the balance
    // without the fee taken off.
    initialCoins = PlayerAccount::Instance()->userProfile->coins();
    ResetCoinMovers();
    coinMoverOther->Spawn(&playerPreviewNodeOther1vs1->imagePreview->GetNode());
    coinMoverOwn->Spawn(&playerPreviewNodeOwn1vs1->imagePreview->GetNode());
    After(kPayTimer, kSecondsToPayment, [this] { PayEvent(); });
}

void MenuMatch::PayEvent() {
    constexpr int kInsufficientCoins = 1, kScriptError = 2;
    // Set before the request, so that an answer arriving at once can clear it. Set afterwards, it
    // would stay true and AwaitStart would wait forever.
    payingEvent = true;
    GameProfile& profile = *GameProfile::Instance();
    // The result menu reads this pointer, so the outcome of an earlier race must not linger in it.
    profile.multiplayerResult = nullptr;
    PlayerAccount::Instance()->StartMultiplayer(
        *profile.selectedLevelDefinition(), Bind([this] { payingEvent = false; }),
        Bind([this] { OnPaymentFailed(kInsufficientCoins); }), Bind([this] { OnPaymentFailed(kScriptError); }));
}

void MenuMatch::OnPaymentFailed(int cause) {
    LogError("MenuMatch: PayEvent to start event ({})", cause);
    // With countdownEnabled off, FillPot stops; with startEventAfterCountdown off, AwaitStart
    // can't take the cleared payingEvent for a successful payment. The opponent stays found, so
    // the search pictures don't start again.
    payingEvent = countdownEnabled = startEventAfterCountdown = false;
    if (speechBubbleText) speechBubbleText->SetText("Sorry, had to leave!");
    ShowSpeechBubble(true);
    HideSpinner();
    ResetCoinMovers();
    for (const std::string_view timer : {kCoinAudioTimer, kPayTimer, kCountdownTimer}) CancelTimer(timer);
    buttonBack->GetNode().SetActive(true);
}

void MenuMatch::OnUpdate() {
    Menu::OnUpdate();
    if (!IsOpen()) return;
    if (!opponentFound) {
        timeBeforeNextSearchPic -= Time::Delta();
        if (timeBeforeNextSearchPic <= 0) ShowNextSearchPic();
    }
    // Exactly one of the two runs per update, so AwaitStart also runs during the search, where its
    // flags keep it from doing anything but counting time.
    if (countdownEnabled)
        FillPot();
    else
        AwaitStart();
}

void MenuMatch::FillPot() {
    constexpr float kFadeRate = 2;  // shares of the remaining way per second
    const float step = decreaseCoins * Time::Delta();
    // The pot gains what both cards lose: at 100 coins a second, a frame of 0.02 seconds takes 2
    // from each card and adds 4.
    potSize = std::min(potSize + 2 * step, maximumPotSize);
    // Comparing floats for equality works here because the minimum returns the maximum itself once
    // the sum passes it.
    const bool isFull = potSize == maximumPotSize;
    // The two sums round differently, and a full pot must leave nothing on the cards.
    coins = isFull ? 0 : std::max(coins - step, 0.0f);

    playerPreviewNodeOwn1vs1->labelCoins->SetText(FormatGrouped(int(coins)));
    playerPreviewNodeOther1vs1->labelCoins->SetText(FormatGrouped(int(coins)));
    // With 1000 coins at first, a fee of 300 and 120 left on the card, this shows 820, and it ends
    // at 700.
    menuHeader->SetCoinsLabel(initialCoins - SelectedRace().fee + int(coins));
    labelPot->SetText(FormatGrouped(int(potSize)));
    canvasGroupPot->alpha = Lerp(canvasGroupPot->alpha, 1.0f, kFadeRate * Time::Delta());
    if (!isFull) return;

    CancelTimer(kCoinAudioTimer);
    countdownEnabled = false;
    startEventAfterCountdown = true;
    // AwaitStart has been adding to this since the menu opened, so without the reset the race
    // could start on the next update.
    timeSinceCoinAnimation = 0;
    coinMoverOther->Stop();
    coinMoverOwn->Stop();
}

void MenuMatch::AwaitStart() {
    // The second before the start outlasts the 0.3 seconds before the payment. A fee of 0 fills
    // the pot on the first update, and payingEvent is still false until PayEvent has run.
    constexpr float kSecondsToSpinner = 0.5f, kSecondsToStart = 1;
    timeSinceCoinAnimation += Time::Delta();
    if (payingEvent && timeSinceCoinAnimation > kSecondsToSpinner) ShowSpinner();
    if (!payingEvent && startEventAfterCountdown && timeSinceCoinAnimation > kSecondsToStart) StartRace();
}

void MenuMatch::StartRace() {
    // Cleared first, so that a further update before the scene changes doesn't start the game
    // twice.
    startEventAfterCountdown = false;
    GameProfile::Instance()->returnToMenuAfterGame = MenuMatchResult::kNodeName;
    HideSpinner();
    menuManager->StartGame(*menuManager->CurrentMenu, SelectedRace().sceneName);
}

void MenuMatch::OnBackClicked() {
    GameEngineAudio::Instance()->Click(true);
    StopEverything();
    const bool isEvent = GameProfile::Instance()->selectedEventConfiguration() != nullptr;
    menuManager->ShowMenu(isEvent ? menuOnlineChallenges.Get() : menuFreeRide.Get());
}

void MenuMatch::OnMenuClosing() {
    Menu::OnMenuClosing();
    ShowSpeechBubble(false);
}

void MenuMatch::OnMenuClosed() {
    Menu::OnMenuClosed();
    ShowSpeechBubble(false);
    // The timers call back into this menu, so one left running could begin the countdown or the
    // payment after the player has gone.
    StopEverything();
}

void MenuMatch::ShowSpeechBubble(bool show) {
    // The bubble and its text are optional, and if either is missing the message sound is left out
    // as well.
    if (!speechBubble || !speechBubbleText) return;
    speechBubble->GetNode().SetActive(show);
    speechBubbleText->SetEnabled(show);
    if (show) GameEngineAudio::Instance()->PlayOneShot(audioMessage);
}

void MenuMatch::ResetCoinMovers() {
    coinMoverOther->Reset();
    coinMoverOwn->Reset();
}

void MenuMatch::StopEverything() {
    ResetCoinMovers();
    CancelAllTimers();
    audioSearch->Stop();
}

}  // namespace fw
