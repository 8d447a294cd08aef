/*
 * Small components for menu scenes, each working alone on its own node and sharing no state with
 * the others. Most do a little work in every frame, driven by the elapsed time, a held button or
 * the screen's shape; the mesh is hidden once, at creation.
 */
#include "game/menus_front/base/small_widgets.h"

#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/scroll_area.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_math.h"
#include "game/items/game_profile.h"
#include "game/menus_front/base/effects_random.h"

namespace fw {

void TauntSimulator::WaitForNextTaunt() {
    nextAnimation = float(MenuEffectsRandom().Int(3, 6));
}

void TauntSimulator::OnUpdate() {
    nextAnimation -= Time::Delta();
    if (nextAnimation >= 0) return;
    // Restarted before the checks below, so a node without taunts or an animator is looked at
    // again after the next wait and not in every frame.
    WaitForNextTaunt();

    std::vector<int> taunts;
    for (const Chat* chat : GameProfile::Instance()->chatDefinitions)
        if (chat->animationIndex != 0) taunts.push_back(chat->animationIndex);
    auto* animator = GetNode().GetInChildren<Animator>();
    if (taunts.empty() || !animator) return;
    // The number is set before the trigger, so that the animator already knows which taunt to play
    // when it fires.
    animator->SetInteger("TauntAnimation", MenuEffectsRandom().Pick(taunts));
    animator->SetTrigger("Taunt");
}

void RectSizeScaler::OnUpdate() {
    constexpr float kSquarestRatio = 1.333f, kWidestRatio = 2.165f, kLeastChange = 0.1f;
    const float ratio = GetScreen().Size().x / GetScreen().Size().y;
    // Starting from 0, the first frame sets the size. After that small changes are ignored: from
    // 1.78, a ratio of 1.85 does nothing and 1.9 resizes.
    if (std::abs(lastRatio - ratio) < kLeastChange) return;
    lastRatio = ratio;
    ui::BoxOf(*this).SetSizeDelta(Vec2{GameEngineMath::ScaleValueInvertedWithSourceClamped(
        ratio, kSquarestRatio, kWidestRatio, heightIpad, heightIphoneX)});
}

void ScrollAreaController::OnUpdate() {
    GameEngineInput& input = *GameEngineInput::Instance();
    // Holding both buttons gives 0, the same as holding none.
    const int direction = int(input.GetButton(scrollUp)) - int(input.GetButton(scrollDown));
    if (direction == 0) return;
    auto& area = GetNode().Require<ui::ScrollArea>();
    area.SetNormalizedPosition(ui::kVertical, area.NormalizedPosition().y + float(direction) * Time::Delta() * speed);
}

void SlidingText::OnUpdate() {
    constexpr float kEnd = 0.999f;
    auto& area = GetNode().Require<ui::ScrollArea>();
    // Here speed is a duration: at 5, a frame of 0.02 s moves the text by 0.004 of its length.
    const float position = area.NormalizedPosition().x + Time::Delta() / speed;
    area.SetNormalizedPosition(ui::kHorizontal, position < kEnd ? position : 0);
}

void SetMeshDeactiveOnCreate::OnCreate() {
    GetNode().Require<MeshRenderer>().SetEnabled(false);
}

}  // namespace fw
