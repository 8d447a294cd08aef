/*
 * Plays a boost pad's burst and sound at a given point, using the particle system that belongs to
 * the player.
 */
#include "game/ride/zones.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace fw {

void AccelTrigger::PlayExplosion(Vec3 explosionPosition, int playerNo) {
    constexpr float kWorldScale = 2;
    constexpr int kCoreParticles = 10, kParticlesEach = 20;
    if (playerNo != 1 && playerNo != 2) return;
    ParticleSystem& explosion = playerNo == 1 ? *explosion1 : *explosion2;
    if (explosion.IsPlaying()) return;

    explosion.GetNode().SetPosition(explosionPosition);
    // The burst is a child of the pad, so the division cancels the pad's own scale: on a pad
    // scaled 4 it gets 0.5, which makes 2 again.
    explosion.GetNode().SetLocalScale(kWorldScale / GetNode().LocalScale());
    explosion.Emit(kCoreParticles);
    for (ParticleSystem* effect : explosion.GetNode().GetAllInChildren<ParticleSystem>()) effect->Emit(kParticlesEach);
    audioSourceExplosion->Play();
}

}  // namespace fw
