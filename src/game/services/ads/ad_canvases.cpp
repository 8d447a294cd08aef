/*
 * Plays the part of a full-screen advert: creation stores the selection, mutes the sound and locks
 * the menu, and dismissal undoes this, reports to GameEngineAds and destroys the node. TakeOver
 * must run before HandBack, which restores the selection and volume it stored. The banner canvas
 * shares none of this state and just keeps moving itself to the last place among its siblings.
 */
#include "game/services/ads/ad_canvases.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine_input.h"
#include "game/menu_framework/game_engine_menu_manager.h"
#include "game/services/ads/game_engine_ads.h"

namespace fw {
namespace {

constexpr int kAutoplayPressPercent = 5;
constexpr float kBannerReorderSeconds = 0.1f;

ui::Group* CurrentMenuGroup() {
    const GameEngineMenuManager* manager = *GameEngineMenuManager::menuManager;
    return manager && manager->CurrentMenu ? manager->CurrentMenu->GetNode().Get<ui::Group>() : nullptr;
}

}  // namespace

void GameEngineAdvertCanvas::TakeOver(std::string_view logLine) {
    lastSelectedObject = GameEngineInput::selectedObject();
    Log(LogLevel::Info, logLine);
    previousAudioVolume = std::exchange(GetAudio().masterVolume, 0.0f);
    GameEngineAds::Instance()->WillShowInterstitial();
    // The lock comes after the event above, so if a listener switches menus, the new current menu
    // is the one locked.
    if (ui::Group* group = CurrentMenuGroup()) wasInteractable = std::exchange(group->interactable, false);
}

void GameEngineAdvertCanvas::HandBack(bool interactable) {
    GameEngineInput::SelectObject(lastSelectedObject.Get());
    if (ui::Group* group = CurrentMenuGroup()) group->interactable = interactable;
    GetAudio().masterVolume = previousAudioVolume;
}

void GameEngineInterstitialCanvas::OnCreate() {
    TakeOver("GameEngineInterstitialCanvas: Show debug interstitial");
}

void GameEngineInterstitialCanvas::OnClick() {
    HandBack(true);
    GameEngineAds::Instance()->WillHideInterstitial();
    GameEngineAds::Instance()->DidShowInterstitial();
    GetNode().Destroy();
}

void GameEngineRewardedCanvas::OnCreate() {
    TakeOver("GameEngineInterstitialCanvas: Show debug rewarded interstitial");
}

void GameEngineRewardedCanvas::OnUpdate() {
    if (!Autoplay::Instance()->isAutoplayActive) return;
    // The second draw happens only if the first fails, so at 5 percent each an abort comes up in
    // 0.95 * 5 = 4.75 percent of frames.
    if (AutoplayDraws(kAutoplayPressPercent))
        OnClickComplete();
    else if (AutoplayDraws(kAutoplayPressPercent))
        OnClickAbort();
}

void GameEngineRewardedCanvas::End(bool completed) {
    // A completed video unlocks the menu in any case, while an abort gives back its earlier state.
    // The completion handler below then finds menu and sound already restored.
    HandBack(completed || wasInteractable);
    GameEngineAds::Instance()->RewardedInterstitialComplete(completed);
    GameEngineAds::Instance()->WillHideInterstitial();
    GetNode().Destroy();
}

void GameEngineBannerCanvas::OnUpdate() {
    updateTime -= Time::Delta();
    // The countdown starts at 0, so the first frame with any elapsed time moves the banner at
    // once.
    if (updateTime >= 0) return;
    updateTime = kBannerReorderSeconds;
    GetNode().SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace fw
