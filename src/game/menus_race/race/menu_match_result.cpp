/*
 * Shows the outcome of a race, reports it once, and holds back the way out until everything is
 * settled. Opening the menu fills the cards and, for a result not handled before, prepares the pot
 * and sends the report. Each update then grants a character if one is due and reveals the back
 * button when nothing blocks it. A wish to leave is dropped while the report is open, and
 * remembered while a notification is shown, to be resumed when that closes.
 */
#include "game/menus_race/race/menu_match_result.h"

#include "engine/core/random.h"
#include "game/account/multiplayer_result.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_profile.h"
#include "game/items/match_maker.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/coin_mover.h"
#include "game/menus_front/base/menu_header.h"
#include "game/menus_race/race/player_match_preview_node.h"
#include "game/services/popups/menu_reward_popup.h"

namespace fw {
namespace {

/// The position of the best character that the player has earned, or begun with.
std::optional<int> BestOwnedCharacter(const std::vector<CharacterDefinition*>& characters) {
    constexpr int kLastStarter = 1;
    for (int i = int(characters.size()) - 1; i >= 0; --i) {
        const CharacterDefinition& character = *characters[size_t(i)];
        // The walk starts at the top, so the first hit is the best. Characters that are always
        // unlocked count only at positions 0 and 1, since higher up they say nothing about what
        // was earned: with 0, 1 and 4 owned and 6 always unlocked, the answer is 4.
        if (character.IsOwned() && (i <= kLastStarter || character.itemType != ItemType::AlwaysUnlocked)) return i;
    }
    return std::nullopt;
}

/// One of the next few above the player's best, or null.
const CharacterDefinition* DrawPrizeCharacter() {
    constexpr int kDraws = 100, kLongestStep = 3;
    const std::vector<CharacterDefinition*>& characters = GameProfile::Instance()->characterDefinitions;
    const int last = int(characters.size()) - 1;
    const std::optional<int> best = BestOwnedCharacter(characters);
    if (!best || best == last) return nullptr;

    // A draw can hit an unsuitable character and is then repeated. The limit ends the search with
    // null if none of those within reach will do.
    for (int draw = 0; draw < kDraws; ++draw) {
        // Steps past the end land on the last character: with ten of them and the best at 8, a
        // step of 2 gives 9. As the best is below the last here, the position is above the best,
        // and anything owned up there is always unlocked and gets rejected below, so the prize is
        // new to the player.
        const int position = std::min(*best + GameRandom().Int(1, kLongestStep + 1), last);
        const CharacterDefinition* candidate = characters[size_t(position)];
        if (candidate->itemType != ItemType::AlwaysUnlocked && !candidate->isGirl) return candidate;
    }
    return nullptr;
}

}  // namespace

void MenuMatchResult::OnCreate() {
    Menu::OnCreate();
    HideSpeechBubbles();
}

void MenuMatchResult::OnMenuOpen() {
    constexpr float kSecondsToCountdown = 1;
    Menu::OnMenuOpen();
    initialCoins = PlayerAccount::Instance()->userProfile->coins();
    finishingEvent = isDoublingCoins = usedDoubleCoinsButton = winCharacter = countdownEnabled = false;
    cachedBackMenu = nullptr;
    HideSpeechBubbles();
    buttonRevenge->GetNode().SetActive(false);
    buttonDoubleCoins->GetNode().SetActive(false);

    const std::shared_ptr<MultiplayerResult> result = GameProfile::Instance()->multiplayerResult;
    if (result) ShowCards(*result);
    // The way back from other menus can lead here again, whether or not the pot had emptied.
    firstCoinAnimationFinished = !result || result->resultHandled;
    // The cards are filled by now, so a second visit still shows the outcome but neither counts
    // the pot nor reports again.
    if (firstCoinAnimationFinished) return;
    PreparePot(kSecondsToCountdown);
    ReportFinish(*result);
}

void MenuMatchResult::ShowCards(const MultiplayerResult& result) {
    hasWon = result.win;
    previewOwn->Set(false, true);
    previewOther->Set(true, true);
    previewOwn->Winner(hasWon);
    previewOther->Winner(!hasWon);
    previewOther->buttonAddFriend->GetNode().SetActive(false);

    const LevelDefinition& level = *GameProfile::Instance()->selectedLevelDefinition();
    imageVS->GetNode().SetActive(!level.IsChallenge());
    if (level.IsChallenge()) {
        previewOther->GetNode().SetActive(false);
        previewOwn->panelScore->SetActive(false);
    }
    // Only a race battle has a pot; the other modes hide it along with the coins on both cards.
    if (level.levelMode == LevelMode::RaceBattle) return;
    imagePot->GetNode().SetActive(false);
    previewOwn->labelCoins->GetNode().Parent()->SetActive(false);
    previewOther->labelCoins->GetNode().Parent()->SetActive(false);
}

void MenuMatchResult::HideSpeechBubbles() {
    speechBubbleOwn->SetEnabled(false);
    speechBubbleOwnText->SetEnabled(false);
    speechBubbleOther->SetEnabled(false);
    speechBubbleOtherText->SetEnabled(false);
}

void MenuMatchResult::OnMenuOpened() {
    Menu::OnMenuOpened();
    coinMoverOther->Reset();
    coinMoverOwn->Reset();
}

void MenuMatchResult::ReportFinish(MultiplayerResult& result) {
    // Both are set before the request. An answer arriving at once must find finishingEvent set in
    // order to clear it, and resultHandled keeps a reopened menu from reporting again, even after
    // a failure.
    finishingEvent = result.resultHandled = true;
    const LevelDefinition& level = *GameProfile::Instance()->selectedLevelDefinition();
    if (level.levelMode != LevelMode::RaceBattle) {
        // These levels cost nothing, so only the first win pays. The race has counted this one already.
        const bool isFirstWin = result.win && MatchMaker(-1, &level).GetLevelWonCounter() == 1;
        winCharacter = isFirstWin && level.IsChallenge();
        if (!isFirstWin) result.xpLoss = true;
    }
    // Outside race battles this comes down to the first win: a loss, or a win with the counter at
    // 2, has set xpLoss just above.
    earnsPrize = result.win && !result.xpLoss;
    PlayerAccount::Instance()->FinishedMultiplayerLevel(level, result, Bind([this] { OnFinishReported(true); }),
                                                        Bind([this] { OnFinishReported(false); }));
}

void MenuMatchResult::OnFinishReported(bool succeeded) {
    HideSpinner();
    finishingEvent = false;
    if (succeeded) return SetNotificationsEnabled(true);
    // The report failed, so the prize is withdrawn and the header goes back to the real balance.
    earnsPrize = false;
    ShowRealBalance();
}

void MenuMatchResult::OnUpdate() {
    Menu::OnUpdate();
    if (menuManager->menuRewardPopup && menuManager->menuRewardPopup->IsOpen()) rankUpShown = true;
    // The character waits until the reward popup has been seen open and nothing blocks any longer.
    // Passing false leaves out the check that the first coin animation has finished.
    if (winCharacter && rankUpShown && CanShowBackButton(false)) {
        // Cleared before the grant, so that the next update doesn't ask for a second character.
        winCharacter = false;
        GrantCharacter();
    }
    UpdatePot();
    // The test for an inactive button makes the fade and the change of focus happen once and not
    // on every update.
    if (CanShowBackButton(true) && !buttonBack->GetNode().IsActive()) ShowBackButton();
}

void MenuMatchResult::GrantCharacter() {
    const CharacterDefinition* character = DrawPrizeCharacter();
    if (!character) return;
    // Holds the back button until the grant is answered, and both outcomes clear it. Without a
    // prize to draw it is never set, so the button isn't delayed.
    winningCharacter = true;
    PlayerAccount::Instance()->GrantItem(*character, Bind([this, character] { OnCharacterGranted(*character); }),
                                         Bind([this](const auto&) { winningCharacter = false; }));
}

void MenuMatchResult::OnCharacterGranted(const CharacterDefinition& character) {
    MenuRewardPopup& popup = *menuManager->menuRewardPopup;
    menuManager->PushMenu(&popup);
    popup.labelTitle->SetText("YOU GOT A NEW CHARACTER!");
    popup.labelDescription->SetText("You can select this character in the shop!");
    popup.enableAnimation = false;
    popup.ShowPurchasedItem(character);
    winningCharacter = false;
}

bool MenuMatchResult::CanShowBackButton(bool checkFirstFinishedCoinAnimationDone) const {
    if (NotificationIsShown() || countdownEnabled || isDoublingCoins || finishingEvent || winningCharacter)
        return false;
    return !checkFirstFinishedCoinAnimationDone || firstCoinAnimationFinished;
}

void MenuMatchResult::ShowBackButton() {
    menuHeader->FadeInPanel(1);
    buttonBack->GetNode().SetActive(true);
    // Nothing could take the focus while the coins were counted, and a gamepad's first press would be lost.
    if (menuManager->CurrentMenu.Get() == this) FocusInitialSelectable();
}

void MenuMatchResult::OnBackClicked() {
    GameEngineAudio::Instance()->Click();
    CancelAllTimers();
    const bool isEvent = GameProfile::Instance()->selectedEventConfiguration() != nullptr;
    GoToMenu(isEvent ? menuOnlineChallenges.Get() : menuFreeRide.Get());
}

void MenuMatchResult::GoToMenu(Menu* menu) {
    // This request is not remembered, unlike the one below; the player has to ask again after the
    // answer.
    if (finishingEvent) return;
    if (NotificationIsShown()) {
        cachedBackMenu = menu;
        return;
    }
    CancelAllTimers();
    NetworkManager::Instance()->RemoveListener(*this);
    menuManager->ShowMenu(menu);
}

void MenuMatchResult::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    // Goes on only when the closed menu was the notification and no other has taken its place, so
    // a series of them is seen to its end.
    if (!NotificationIsMenu(popedMenu) || NotificationIsShown()) return;
    // A lost connection outranks the remembered destination and leads to the choice of game mode.
    if (!NetworkManager::IsConnected())
        GoToMenu(menuGameModeSelect);
    else if (cachedBackMenu)
        GoToMenu(cachedBackMenu);
}

void MenuMatchResult::OnMenuClosed() {
    Menu::OnMenuClosed();
    HideSpeechBubbles();
    StopPot();
}

}  // namespace fw
