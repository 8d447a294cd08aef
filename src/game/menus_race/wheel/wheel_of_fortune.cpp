/*
 * Shows a spin configuration on the wheel, starts the spin and claims its prize. Configure takes
 * the target pie and its winnings from the configuration, PushClicked starts the motion, and the
 * motion calls ShowPrize once the wheel has come to rest. ShowPrize sends the claim through
 * ReportSpin, whose answer reaches OnClaimAnswered; on success that shows the popup and has the
 * menu configure the next spin. The winnings are kept in `winCoins` and `winCash` from Configure
 * until the next Configure, so they must be used before it.
 */
#include "game/menus_race/wheel/wheel_of_fortune.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/particle_system.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine_audio.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/menu_header.h"
#include "game/menus_race/wheel/menu_wheel_fortune.h"
#include "game/services/analytics/game_engine_analytics.h"
#include "game/services/popups/menu_reward_popup.h"

namespace fw {
namespace {

constexpr AnimatorName kGlow = "Glow";
constexpr const char* kClaimFailedText = "Your prize could not be claimed, please try again later...";
constexpr float kClaimFailedSeconds = 2;

// Sends the amount twice, as the event's value and as part of its name: 50 coins give
// "Spin:WonCoins" with value 50, and "Spin:WonCoins:50". An amount of zero sends nothing, so the
// caller can report both currencies without asking which was won.
void ReportWin(const std::string& event, int amount) {
    if (amount <= 0) return;
    GameEngineAnalytics::Instance()->DesignEvent(event, float(amount));
    GameEngineAnalytics::Instance()->DesignEvent(fmt::format("{}:{}", event, amount));
}

}  // namespace

void WheelOfFortune::InitWheel() {
    for (WheelPie* pie : wheelPies) {
        pie->labelValue->SetText("");
        pie->imageType->GetNode().SetActive(false);
    }
}

// The configuration must not be null. Reset comes first and turns the wheel back to zero, the
// position from which the pies are counted.
void WheelOfFortune::Configure(SpinConfigurationPtr configuration) {
    Reset();
    spinConfiguration = std::move(configuration);
    spinTarget = spinConfiguration->Target;
    winCoins = winCash = 0;
    if (HasTarget()) {
        const PlayerAccountSpinConfigurationPie& prize = spinConfiguration->Pies[size_t(spinTarget)];
        if (prize.Type == currency::kCoins) winCoins = prize.Value;
        if (prize.Type == currency::kCash) winCash = prize.Value;
    } else if (spinConfiguration->CanSpin) {
        LogError("Invalid spin configuration, target: {} configurationPies: {}", spinTarget,
                 spinConfiguration->Pies.size());
    }

    if (!spinConfiguration->Pies.empty()) ShowPies();
    buttonSpin->interactable = CanSpin();
    imageSpin->SetActive(false);
    // With no spin to offer, the header bar is lit again, undoing the dimming of an earlier offer.
    if (CanSpin())
        ShowSpinOffer();
    else
        menuHeader->FadeInPanel(1);
}

void WheelOfFortune::ShowPies() {
    const PlayerAccountSpinConfiguration& shown = *spinConfiguration;
    if (shown.Pies.size() > wheelPies.size())
        LogError("Invalid spin configuration, index: {0} wheelPies: {0} configurationPies: {1} premium: {2}",
                 wheelPies.size(), shown.Pies.size(), FormatBool(shown.Premium));

    // Stops at the shorter of the two lists: surplus configured pies are dropped, and surplus pies
    // of the wheel keep what they showed.
    for (size_t place = 0; place < std::min(shown.Pies.size(), wheelPies.size()); ++place) {
        WheelPie& pie = *wheelPies[place];
        pie.labelValue->SetText(FormatGrouped(shown.Pies[place].Value));
        pie.imageType->sprite = shown.Pies[place].Type == currency::kCash ? spriteCash : spriteCoins;
        pie.imageType->GetNode().SetActive(true);
        if (shown.Premium)
            pie.SetPremiumColor();
        else
            pie.SetOriginalColor();
    }
    // Cleared here, before ShowSpinOffer, which fills it again for a free spin only.
    labelHeaderSmall->SetText("");
    animatorButtonGlow->Play(kGlow);
}

bool WheelOfFortune::HasTarget() const {
    // The sign is tested first, since a target of -1 would become a huge number as size_t. A
    // target must lie in both lists: with 12 pies on the wheel and 8 configured, 9 is refused.
    return spinTarget >= 0 && size_t(spinTarget) < std::min(spinConfiguration->Pies.size(), wheelPies.size());
}

bool WheelOfFortune::CanSpin() const {
    return spinConfiguration && spinConfiguration->CanSpin && HasTarget();
}

void WheelOfFortune::ShowSpinOffer() {
    const bool isPremium = spinConfiguration->Premium;
    labelHeader->SetText(isPremium ? "PREMIUM SPIN" : "FREE SPIN");
    if (!isPremium) labelHeaderSmall->SetText("NEW FREE SPIN DAILY");
    moneyImageLeft->sprite = isPremium ? moneySpriteLeftPremium : moneySpriteLeftFree;
    moneyImageRight->sprite = isPremium ? moneySpriteRightPremium : moneySpriteRightFree;
    particlesPremium->GetNode().SetActive(isPremium);
    menuHeader->FadeOutPanel(MenuHeader::kDimmed);
}

void WheelOfFortune::PushClicked(bool spinAfterAbortClicked) {
    constexpr float kButtonFadeSeconds = 0.3f;
    // A press during a spin is ignored, as is one without a valid target, so StartRotation can
    // rely on both.
    if (wheelState != WheelState::Idle || !CanSpin()) return;
    spinIsPremium = spinConfiguration->Premium;
    const char* plainEvent = spinIsPremium ? "Spin:SpinPremium" : "Spin:SpinFree";
    GameEngineAnalytics::Instance()->DesignEvent(spinAfterAbortClicked ? "Spin:SpinAfterAbort" : plainEvent);

    particlesPremium->GetNode().SetActive(false);
    // OnBackClicked reads this later, to offer a video only after a free spin.
    menuWheel->lastSpinWasFreeSpin = !spinIsPremium;
    menuHeader->FadeOutPanel(MenuHeader::kDimmed);
    GameEngineAudio::Instance()->PlayOneShot(audioPush, true);
    StartRotation();

    animatorGlow->Play(kGlow);
    animatorButtonGlow->CrossFade("Default", kButtonFadeSeconds);
    // Back stays locked until OnClaimAnswered, and the spin button until the next Configure.
    menuWheel->buttonBack->interactable = buttonSpin->interactable = false;
    imageSpin->SetActive(true);
}

void WheelOfFortune::ShowPrize() {
    GameEngineAudio::Instance()->PlayOneShot(audioClipWin, true);
    animatorGlow->Play(kGlow);
    menuHeader->FadeInPanel(1);

    // The prize is shown once the server has credited it: a failed claim must not show one.
    menuWheel->ShowSpinner();
    ReportSpin({{"Reward", true}, {"Premium", spinIsPremium}, {"Coins", winCoins}, {"Cash", winCash}},
               Bind(&WheelOfFortune::OnClaimAnswered));
}

void WheelOfFortune::ShowWinPopup() {
    MenuManager& manager = *menuWheel->menuManager;
    MenuRewardPopup& popup = *manager.menuRewardPopup;
    manager.PushMenu(&popup);
    popup.labelTitle->SetText("YOU WON!");
    popup.labelDescription->SetText("Congratulations for your win!");
    if (winCash > 0)
        popup.ShowVirtualCurrency(currency::kCash, uint32_t(winCash));
    else
        popup.ShowVirtualCurrency(winCoins > 0 ? currency::kCoins : "", uint32_t(winCoins));
}

// `onAnswered` is captured by value because the answer may come after this call has returned. New
// configurations are stored before it is called, so that a caller's UpdateAvailableSpin already
// finds them. An answer without "Spins" still counts as a success.
void WheelOfFortune::ReportSpin(Json arguments, std::function<void(bool)> onAnswered) {
    const auto onResult = [onAnswered](const Json& answer) {
        if (const Json* spins = FindMember(answer, "Spins"))
            PlayerAccount::Instance()->SpinGotConfiguration(TextForm(*spins));
        onAnswered(true);
    };
    const auto onError = [onAnswered](const GameEnginePlayerAccountError&) { onAnswered(false); };
    PlayerAccount::Instance()->ExecuteCloudScript("RewardSpin", std::move(arguments), onResult, onError);
}

void WheelOfFortune::OnClaimAnswered(bool succeeded) {
    menuWheel->buttonBack->interactable = true;
    // Nothing was credited, and the spin stays on offer for the next opening of the wheel.
    if (!succeeded) return menuWheel->UpdateSpinner(kClaimFailedText, kClaimFailedSeconds);
    menuWheel->HideSpinner();
    ShowWinPopup();
    ReportWin("Spin:WonCoins", winCoins);
    ReportWin("Spin:WonCash", winCash);
    // Must come last: it leads to Configure, which overwrites the winnings that the popup and the
    // reports have just read.
    menuWheel->UpdateAvailableSpin();
}

}  // namespace fw
