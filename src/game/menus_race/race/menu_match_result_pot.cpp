/*
 * Pours the pot into the winner's card and runs the one paid doubling of it. PreparePot sets the
 * amounts and arms a timer, EnableCountdown starts the flow, and UpdatePot then moves coins by the
 * frame time until OnPotEmptied ends it. Doubling goes through the same steps again, with the card
 * counting on from the prize. The pour does not wait for the server, so finishingEvent and
 * isDoublingCoins tell whether the real balance may be shown yet.
 */
#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/game_profile.h"
#include "game/menus_front/base/coin_mover.h"
#include "game/menus_front/base/menu_header.h"
#include "game/menus_race/race/menu_match_result.h"
#include "game/menus_race/race/player_match_preview_node.h"
#include "game/services/ads/game_engine_ads.h"

namespace fw {
namespace {

constexpr std::string_view kCountdownTimer = "EnableCountdown";
constexpr std::string_view kCoinAudioTimer = "PlayCoinAudio";

}  // namespace

// The prize of a selected event takes precedence over that of the level.
int MenuMatchResult::GetPrize() {
    const GameProfile& profile = *GameProfile::Instance();
    const EventConfiguration* event = profile.selectedEventConfiguration();
    return event ? event->Prize : profile.selectedLevelDefinition()->prize;
}

void MenuMatchResult::PreparePot(float secondsToCountdown) {
    constexpr float kPourSeconds = 3;
    countdownEnabled = false;
    coins = 0;
    potLeft = float(GetPrize());
    // The rate follows from the prize, so any pot takes about three seconds: 300 coins flow at 100
    // per second, or 2 in a frame of 0.02 s.
    deductPot = potLeft / kPourSeconds;
    previewOwn->labelCoins->SetText("0");
    previewOther->labelCoins->SetText("0");
    labelTotalPot->SetText(FormatGrouped(GetPrize()));
    buttonBack->GetNode().SetActive(false);
    menuHeader->FadeOutPanel(MenuHeader::kDimmed);
    After(kCountdownTimer, secondsToCountdown, [this] { EnableCountdown(); });
}

void MenuMatchResult::EnableCountdown() {
    constexpr float kSecondsPerCoinSound = 0.1f;
    // Set ahead of the return below, so a prize of 0 skips the sound and the flying coins but
    // still passes through PourPot and OnPotEmptied.
    countdownEnabled = true;
    if (GameProfile::Instance()->selectedLevelDefinition()->prize == 0) return;
    Every(kCoinAudioTimer, 0, kSecondsPerCoinSound, [this] { GameEngineAudio::Instance()->PlayOneShot(audioCoin); });
    coinMoverOther->Reset();
    coinMoverOwn->Reset();
    const PlayerMatchPreviewNode& winner = hasWon ? *previewOwn : *previewOther;
    (hasWon ? coinMoverOwn : coinMoverOther)->Spawn(nullptr, &winner.imagePreview->GetNode());
}

void MenuMatchResult::UpdatePot() {
    if (countdownEnabled)
        PourPot();
    else if (earnsPrize && HasTimer(kCountdownTimer))
        menuHeader->SetCoinsLabel(initialCoins);  // a quick server must not show the sum ahead of the count
}

void MenuMatchResult::PourPot() {
    const int prize = GetPrize();
    const float step = deductPot * Time::Delta();
    potLeft = std::max(potLeft - step, 0.0f);
    // The two sums round differently, and an empty pot must have paid out in full.
    coins = potLeft == 0 ? float(prize) : std::min(coins + step, float(prize));

    // After a doubling the winner's card already holds the first prize. With a prize of 300 it
    // counts from 300 to 600, while the pot again falls from 300 to 0.
    const int paidBefore = hasWon && usedDoubleCoinsButton ? prize : 0;
    (hasWon ? previewOwn : previewOther)->labelCoins->SetText(FormatGrouped(paidBefore + int(coins)));
    labelTotalPot->SetText(FormatGrouped(int(potLeft)));
    if (earnsPrize) menuHeader->SetCoinsLabel(initialCoins + int(coins));
    if (potLeft == 0) OnPotEmptied();
}

void MenuMatchResult::OnPotEmptied() {
    constexpr float kSecondsToSpinner = 1;
    CancelTimer(kCoinAudioTimer);
    // The spinner comes a second later, and only if the result is still being reported by then.
    After("DisableCountdown", kSecondsToSpinner, [this] { DisableCountdown(); });
    coinMoverOther->Stop();
    coinMoverOwn->Stop();
    countdownEnabled = false;
    firstCoinAnimationFinished = true;
    // A reward may have been collected during the count.
    if (!finishingEvent && !isDoublingCoins) ShowRealBalance();
    SetNotificationsEnabled(true);
}

void MenuMatchResult::DisableCountdown() {
    if (finishingEvent) ShowSpinner();
}

// Cancelling the timers also drops a countdown that has not begun. The balance is corrected only
// when a pour was cut short, because the header may then show a partial sum.
void MenuMatchResult::StopPot() {
    CancelAllTimers();
    if (std::exchange(countdownEnabled, false)) ShowRealBalance();
}

void MenuMatchResult::ShowRealBalance() {
    menuHeader->SetCoinsLabel(PlayerAccount::Instance()->userProfile->coins());
}

void MenuMatchResult::OnDoubleCoinsClicked() {
    GameEngineAudio::Instance()->Click();
    GameEngineAds& ads = *GameEngineAds::Instance();
    if (!ads.IsRewardedVideoAvailable()) return;
    // Read again before the video, so that the second count in the header starts from the balance
    // at that moment and not from the one before the first prize.
    initialCoins = PlayerAccount::Instance()->userProfile->coins();
    ads.ShowRewardedVideo(*this, "Result", Bind([this] { DoubleCoins(); }));
}

void MenuMatchResult::DoubleCoins() {
    constexpr float kSecondsToCountdown = 0.1f;
    PlayerAccount& account = *PlayerAccount::Instance();
    if (account.ErrorOnInvalidState()) return;
    usedDoubleCoinsButton = isDoublingCoins = true;
    coinMoverOwn->Reset();
    PreparePot(kSecondsToCountdown);
    imageVS->GetNode().SetActive(true);

    Json arguments = {{"Pot", GetPrize()}, {"Event", GameProfile::Instance()->selectedLevelDefinition()->levelName}};
    const auto onAnswer = Bind([this](const auto&) { OnCoinsDoubled(); });
    // Both outcomes share one handler, so a failed call also clears isDoublingCoins.
    account.ExecuteCloudScript("DoubleWonCoins", std::move(arguments), onAnswer, onAnswer);
}

void MenuMatchResult::OnCoinsDoubled() {
    isDoublingCoins = false;
    // While coins still flow, only the flag is cleared. OnPotEmptied then finds it false and can
    // show the real balance.
    if (countdownEnabled) return;
    HideSpinner();
    ShowBackButton();
}

// Offered for a win whose prize does not exceed the limit, and not again once used: with a limit
// of 1000, a pot of 1000 qualifies and 1001 does not.
void MenuMatchResult::UpdateDoubleCoinsButton() {
    const int largestPot = PlayerAccount::Instance()->titleData->GameConfiguration.DoubleCoinsMaxPot;
    buttonDoubleCoins->GetNode().SetActive(!usedDoubleCoinsButton && CanShowBackButton(true) && hasWon &&
                                           GetPrize() <= largestPot);
}

}  // namespace fw
