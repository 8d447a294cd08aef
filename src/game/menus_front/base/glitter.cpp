/*
 * Runs a shower of falling flakes from a fixed pool. The manager turns elapsed time into random
 * draws, and a successful draw takes the next flake in turn and launches it from the top of the
 * box. From then on the flake moves and flips itself, and it switches its node off at the bottom,
 * which is what frees it for another launch.
 */
#include "game/menus_front/base/glitter.h"

#include "engine/ui/image.h"
#include "game/foundation/game_engine_math.h"
#include "game/menus_front/base/effects_random.h"

namespace fw {

void Glitter::Activate(float minX, float maxX, float actY, float deacY) {
    constexpr float kAlpha = 222 / 255.0f;
    constexpr Color kColors[] = {Color::Hex(0xFF0000, kAlpha), Color::Hex(0x3232FF, kAlpha),
                                 Color::Hex(0xFFFFFF, kAlpha)};
    Random& random = MenuEffectsRandom();
    GetNode().SetPosition({random.Real(minX, maxX), actY, 0});
    GetNode().Require<ui::Image>().color = random.Pick(kColors);

    // The factor scales both speeds: at 0.5 a flake falls 85 to 110 pixels per second, at 1 it
    // falls 170 to 220.
    const float speedFactor = GameEngineMath::ScaleValueWithSource(actY, 320, 640, 0.5f, 1);
    rotationChange = float(random.Int(-60, 60));
    fallSpeed = speedFactor * random.Real(-220, -170);
    sideSpeed = speedFactor * random.Real(-100, 100);
    baseScale = random.Real(0.7f, 1);
    GetNode().SetLocalScale(Vec3{baseScale});
    scaleMode = ScaleMode::Shrink;
    scaleSpeed = random.Real(0.12f, 0.22f);
    deactivationY = deacY;
}

void Glitter::OnUpdate() {
    Node& node = GetNode();
    if (node.Position().y <= deactivationY) return Deactivate();
    node.SetPosition(node.Position() + Vec3{sideSpeed, fallSpeed, 0} * Time::Delta());
    node.Rotate({0, 0, rotationChange * Time::Delta()});
    Flip();
}

void Glitter::Flip() {
    constexpr float kThinnest = 0.05f;
    Vec3 scale = GetNode().LocalScale();
    scale.y += scaleMode == ScaleMode::Grow ? scaleSpeed : -scaleSpeed;
    // A step past either limit only turns the direction and is not applied. From 0.9 with a speed
    // of 0.2 the height goes 0.7, 0.5, 0.3, 0.1, stays there for one frame and grows again.
    if (scale.y < kThinnest)
        scaleMode = ScaleMode::Grow;
    else if (scale.y > baseScale)
        scaleMode = ScaleMode::Shrink;
    else
        GetNode().SetLocalScale(scale);
}

void GlitterManager::OnStart() {
    for (int i = 0; i < MAX_CNT_GLITTER; ++i) glitters.emplace_back(templateGlitter.Instantiate(&GetNode()));
    Reset();
}

void GlitterManager::Reset() {
    for (Glitter* flake : glitters) flake->Deactivate();
    isEmitting = true;
}

void GlitterManager::OnUpdate() {
    if (!isEmitting) return;
    collectedDeltaTime += Time::Delta();
    // The rest is carried over: 0.035 s at 0.01 s per draw gives 3 draws and keeps 0.005 s.
    // activationDelta must be above 0.
    for (int draws = int(collectedDeltaTime / activationDelta); draws > 0; --draws) {
        collectedDeltaTime -= activationDelta;
        if (MenuEffectsRandom().Int(0, 100) >= glitterChance) continue;
        if (Glitter* flake = GetInactiveGlitter()) Launch(*flake);
    }
}

Glitter* GlitterManager::GetInactiveGlitter() {
    // The index moves on even when the flake is busy, so that draw is lost and the next one tries
    // another flake.
    lastActivatedIndex = (lastActivatedIndex + 1) % glitters.size();
    Glitter* flake = glitters[lastActivatedIndex];
    return flake->GetNode().IsActive() ? nullptr : flake;
}

void GlitterManager::Launch(Glitter& flake) {
    constexpr float kBelowScreen = -50;
    flake.GetNode().SetActive(true);
    flake.GetNode().SetSiblingIndex(0);
    // Flakes move in screen pixels, so the canvas's scale counts too.
    const Vec2 area = ui::BoxOf(*this).Size() * Vec2(GetNode().WorldScale());
    // Starting positions run from 0 to the box's size, which takes the box's lower left corner as
    // the screen's origin.
    flake.Activate(0, area.x, area.y, kBelowScreen);
}

}  // namespace fw
