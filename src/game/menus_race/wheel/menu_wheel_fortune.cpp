/*
 * Runs the screen around the prize wheel: it picks the spin to show and decides what happens when
 * the player leaves. The wheel spins and claims by itself, and reports back through
 * `lastSpinWasFreeSpin` and a call to UpdateAvailableSpin. Leaving starts in OnBackClicked, which
 * may first put up one of two questions built by Ask; the answer then spins, gives the spin up,
 * plays a video or goes back. Waits for the server lie between ShowSpinner and HideSpinner.
 */
#include "game/menus_race/wheel/menu_wheel_fortune.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine_audio.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/dialog.h"
#include "game/menus_race/wheel/wheel_of_fortune.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

bool IsAutoplaying() {
    return Autoplay::Instance()->isAutoplayActive;
}

void AnswerAfterThinking(Dialog& dialog, void (Dialog::*press)()) {
    constexpr float kLeastSeconds = 1, kMostSeconds = 3;
    dialog.After("Autoplay", GameRandom().Real(kLeastSeconds, kMostSeconds), dialog.Bind(press));
}

// The random draw comes last, so it is made only while the button could really be pressed.
bool AutoplayPresses(const ui::Button& button, int onceInFrames) {
    return button.GetNode().IsActive() && button.interactable && GameRandom().Int(0, onceInFrames) == 1;
}

}  // namespace

void MenuWheelFortune::OnMenuOpen() {
    // First, because it lights the header bar, which a spin that is due dims.
    Menu::OnMenuOpen();
    // Both titles are set before UpdateAvailableSpin, because Configure replaces them when it has
    // pies or a spin to show. In the reverse order they would overwrite "FREE SPIN" or "PREMIUM
    // SPIN".
    wheelOfFurtune->labelHeader->SetText("WHEEL OF FORTUNE");
    wheelOfFurtune->labelHeaderSmall->SetText("DAILY CHANCE FOR FREE STUFF");
    wheelOfFurtune->InitWheel();
    UpdateAvailableSpin();
    lastSpinWasFreeSpin = false;
    GameEngineAds::Instance()->FetchRewardedVideo();
}

void MenuWheelFortune::UpdateAvailableSpin() {
    const PlayerAccount& account = *PlayerAccount::Instance();
    const SpinConfigurationPtr due = account.SpinGetSpinnable();
    wheelOfFurtune->Configure(due ? due : account.spinConfigurations.Premium);
}

// A free spin that the wheel can perform leads to the question. A premium one, or one whose target
// is not on the wheel, is marked cancelled and left at once. After a finished spin `shown` is
// already the next configuration, so it is that one which must allow the video.
void MenuWheelFortune::OnBackClicked() {
    PlayerAccountSpinConfiguration* shown = wheelOfFurtune->spinConfiguration.get();
    if (shown && shown->CanSpin) {
        if (!shown->Premium && wheelOfFurtune->CanSpin()) return AskToSpin();
        shown->cancelled = true;
    } else if (shown && shown->VideoSpinAvailable && lastSpinWasFreeSpin &&
               GameEngineAds::Instance()->IsRewardedVideoAvailable()) {
        return OfferVideoSpin();
    }
    BackToMenu(true);
}

void MenuWheelFortune::BackToMenu(bool playClick) {
    if (playClick) GameEngineAudio::Instance()->Click(true);
    if (wheelOfFurtune)
        wheelOfFurtune->Stop();
    else
        LogError("Odd null reference, MenuWheelOfFortune::wheelOfFurtune");
    menuManager->BackMenu();
}

// Closing the dialog counts as the left answer, `no`. The dialog is already pushed when it is
// returned, and callers then adjust it further.
Dialog& MenuWheelFortune::Ask(const std::string& header, const std::string& question, const Answer& no,
                              const Answer& yes) {
    GameEngineAudio::Instance()->Click(true);
    Dialog& dialog = templateDialog.Instantiate();
    dialog.labelHeader->SetText(header);
    dialog.labelTitle->SetText(ToUpper(question));
    dialog.labelText->SetText("");
    dialog.labelButtonLeft->SetText(no.caption);
    dialog.labelButtonRight->SetText(yes.caption);
    dialog.onLeftButton = Bind(no.callback);
    dialog.onRightButton = Bind(yes.callback);
    dialog.onCloseIsLeft = true;
    dialog.initialSelectedObject = dialog.panelButtonRight;
    menuManager->PushMenu(&dialog);
    return dialog;
}

void MenuWheelFortune::AskToSpin() {
    constexpr int kLosePercent = 49;
    Dialog& dialog = Ask("LOSE YOUR SPIN", "Are you sure you want to miss the opportunity to get free stuff?",
                         {"LOSE", &MenuWheelFortune::OnMissSpin}, {"SPIN", &MenuWheelFortune::OnSpin});
    if (IsAutoplaying())
        AnswerAfterThinking(dialog,
                            AutoplayDraws(kLosePercent) ? &Dialog::OnLeftButtonClicked : &Dialog::OnRightButtonClicked);
}

void MenuWheelFortune::OfferVideoSpin() {
    Dialog& dialog =
        Ask("ONE MORE FREE TRY", "Spin and Win once more for free by watching a short video!",
            {"NO, THANKS", &MenuWheelFortune::MissWatchVideo}, {"YES, WATCH VIDEO", &MenuWheelFortune::WatchVideo});
    // The dialog stays up after a press, so both answers must take it down themselves:
    // MissWatchVideo at once, OnVideoWatched after the video.
    dialog.dontCloseOnButtonClick = true;
    if (IsAutoplaying()) AnswerAfterThinking(dialog, &Dialog::OnLeftButtonClicked);
}

void MenuWheelFortune::OnSpin(Dialog&) {
    GameEngineAudio::Instance()->Click();
    wheelOfFurtune->PushClicked(true);
}

void MenuWheelFortune::OnMissSpin(Dialog&) {
    PlayerAccountSpinConfiguration* shown = wheelOfFurtune->spinConfiguration.get();
    // The configuration is checked again on answering; with no spin left to give up, there is
    // nothing to report.
    if (!shown || !shown->CanSpin) return BackToMenu(true);

    shown->cancelled = true;
    GameEngineAnalytics::Instance()->DesignEvent("Spin:Miss");
    ShowSpinner();
    // Leaves whether or not the server took the report, so a failed call cannot hold the player
    // here.
    const auto leave = [this](bool /*succeeded*/) {
        HideSpinner();
        BackToMenu(true);
    };
    WheelOfFortune::ReportSpin({{"Reward", false}, {"Premium", shown->Premium}}, Bind(leave));
}

void MenuWheelFortune::MissWatchVideo(Dialog&) {
    // Removes the question first; BackToMenu then leaves the wheel itself.
    menuManager->PopMenu();
    GameEngineAnalytics::Instance()->DesignEvent("Spin:MissWatchVideo");
    BackToMenu(false);
}

void MenuWheelFortune::WatchVideo(Dialog& dialog) {
    GameEngineAudio::Instance()->Click();
    // The question takes the spinner: on this menu it would lie beneath the question, which could be answered again.
    GameEngineAds::Instance()->ShowRewardedVideo(dialog, "Wheel", Bind(&MenuWheelFortune::OnVideoWatched));
}

void MenuWheelFortune::OnVideoWatched() {
    GameEngineAnalytics::Instance()->DesignEvent("Spin:WatchedVideo");
    menuManager->PopMenu();
    ShowSpinner();
    // Serves as both the success and the error callback, hence the open parameter list. Either way
    // the wheel shows whatever spin the account now holds.
    const auto showNewSpin = Bind([this](const auto&... /*error*/) {
        HideSpinner();
        UpdateAvailableSpin();
    });
    PlayerAccount::Instance()->SpinWatchedVideo(showNewSpin, showNewSpin);
}

void MenuWheelFortune::UpdateAutoplay() {
    constexpr int kFramesPerLeave = 250, kFramesPerSpin = 200;
    Menu::UpdateAutoplay();
    // Back is tried first, and a spin is considered only in a frame that did not press it.
    if (AutoplayPresses(*buttonBack, kFramesPerLeave))
        OnBackClicked();
    else if (AutoplayPresses(*wheelOfFurtune->buttonSpin, kFramesPerSpin))
        wheelOfFurtune->PushClicked(false);
}

}  // namespace fw
