/*
 * Reveals one line of the reward list, either by the animator after a delay or at once. In the
 * animated case the animator drives the fade and calls the burst; Show switches it off and does
 * those steps itself. A currency line also rewrites its label every frame until AnimationDone,
 * following the factor that the animation moves.
 */
#include "game/services/popups/game_engine_reward_popup_node.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/items/game_engine_store_item_prices.h"
#include "game/menu_framework/game_engine_play_audio_animation_event.h"

namespace fw {

void GameEngineRewardPopupNode::OnCreate() {
    if (particleSystem) particleSystem->emissionEnabled = false;
}

void GameEngineRewardPopupNode::Animate(float delay) {
    After("StartAnimation", delay, [this] { StartAnimation(); });
    // Keeps the line invisible while it waits for its turn.
    panelContent->alpha = 0;
    GetNode().Require<Animator>().SetEnabled(true);
}

void GameEngineRewardPopupNode::StartAnimation() {
    GetNode().Require<Animator>().Play("UnlockNode");
}

void GameEngineRewardPopupNode::Show() {
    panelContent->alpha = 1;
    // Left on, the animator could go on driving the values set here. Its calls no longer come, so
    // the burst and the sound are started by hand below.
    GetNode().Require<Animator>().SetEnabled(false);
    PlayRevealAnimation();
    if (auto* sound = GetNode().Get<GameEnginePlayAudioAnimationEvent>()) sound->PlayAudioAnimationEvent();
}

void GameEngineRewardPopupNode::PlayRevealAnimation() {
    if (!particleSystem) return;
    particleSystem->GetNode().SetActive(true);
    // Stopped first, so that Play starts the burst from its beginning.
    particleSystem->Stop();
    particleSystem->emissionEnabled = true;
    particleSystem->Play();
}

void GameEngineRewardPopupNodeCurrency::OnCreate() {
    GameEngineRewardPopupNode::OnCreate();
    particleSystemCoin->emissionEnabled = particleSystemCash->emissionEnabled = false;
    particleSystemSpark->emissionEnabled = false;
}

void GameEngineRewardPopupNodeCurrency::OnUpdate() {
    if (!animationEnded) Set();
}

void GameEngineRewardPopupNodeCurrency::SetCurrency(uint32_t newAmount, std::string newCurrency) {
    amount = newAmount;
    currency = std::move(newCurrency);
}

void GameEngineRewardPopupNodeCurrency::Set() {
    std::string unit = currency;
    // Sparks serve every currency but coins and cash, experience among them.
    particleSystem = particleSystemSpark;
    if (currency == fw::currency::kCoins) {
        unit = amount >= 2 ? "Coins" : "Coin";
        particleSystem = particleSystemCoin;
    } else if (currency == fw::currency::kCash) {
        unit = "Cash";
        particleSystem = particleSystemCash;
    }
    // 250 coins at a factor of 0.5 read "125 Coins". The count never shows less than 1, even at
    // factor 0. Double keeps large amounts exact, where float loses whole numbers above
    // 16,777,216.
    label->SetText(fmt::format("{} {}", std::max<int64_t>(1, int64_t(double(amount) * double(factor))), unit));
}

void GameEngineRewardPopupNodeCurrency::Show() {
    // Before the reveal, so that the burst is this currency's.
    factor = 1;
    Set();
    GameEngineRewardPopupNode::Show();
}

}  // namespace fw
