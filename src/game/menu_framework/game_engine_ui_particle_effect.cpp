/*
 * Spawns copies of a template and moves them by script until they drop out of sight. Each copy
 * gets a particle that draws its speed, spin and gravity once, then applies them in every Tick. A
 * particle destroys its own node and empties its handle, which tells the effect's update to drop
 * the entry.
 */
#include "game/menu_framework/game_engine_ui_particle_effect.h"

namespace fw {
namespace {

constexpr GameEngineUIParticle::Ranges kExplodeAndFallDown{
    .minSpeed = {-1.5f, -1.5f},
    .maxSpeed = {1.5f, 1.5f},
    .minRotation = {0, 0, -10},
    .maxRotation = {0, 0, 10},
    .minGravity = -120,
    .maxGravity = -80,
    .scaleChange = {-2, 1},
};

}  // namespace

GameEngineUIParticle::GameEngineUIParticle(Node& object, const Ranges& ranges, Random& random)
    : scaleChange(ranges.scaleChange), object(object) {
    for (int axis : {0, 1}) speed[axis] = random.Real(ranges.minSpeed[axis], ranges.maxSpeed[axis]);
    for (int axis : {0, 1, 2}) rotation[axis] = random.Real(ranges.minRotation[axis], ranges.maxRotation[axis]);
    gravity = random.Real(ranges.minGravity, ranges.maxGravity);
}

void GameEngineUIParticle::Tick() {
    if (!object) return;
    if (object->Position().y < destroyPositionY) return DestroyObject();

    const float frames = kTicksPerSecond * Time::Delta();
    // Speed changes before the position does, so a step already moves at the new speed: 1 with
    // gravity -100 moves by -99 in a step of one frame.
    speed.y += gravity * frames;
    object->SetPosition(object->Position() + speed * frames);
    object->Rotate(rotation);
    const Vec3 scale = object->LocalScale() + Vec3(scaleChange * frames, 0);
    if (destroyOnZeroScale && (scale.x <= 0 || scale.y <= 0)) return DestroyObject();
    object->SetLocalScale(scale);
}

void GameEngineUIParticle::DestroyObject() {
    // The handle is emptied first, so NeedsDestruction holds from here on.
    std::exchange(object, nullptr)->Destroy();
}

void GameEngineUIParticleEffect::createCustomEffect(int cntParticles, Node* parent,
                                                    const GameEngineUIParticle::Ranges& ranges) {
    if (!templateParticle) return;
    for (int i = 0; i < cntParticles; ++i)
        activeParticles.emplace_back(templateParticle.Instantiate(parent), ranges, random);
}

void GameEngineUIParticleEffect::createExplodeAndFallDownEffect(int cntParticles, Node* parent) {
    createCustomEffect(cntParticles, parent, kExplodeAndFallDown);
}

void GameEngineUIParticleEffect::OnUpdate() {
    auto lastFinished = activeParticles.end();
    for (auto particle = activeParticles.begin(); particle != activeParticles.end(); ++particle) {
        particle->Tick();
        if (particle->NeedsDestruction()) lastFinished = particle;
    }
    // At most one entry goes per frame, the last finished one. Others that finished stay for later
    // frames, and their Tick returns at once.
    if (lastFinished != activeParticles.end()) activeParticles.erase(lastFinished);
}

}  // namespace fw
