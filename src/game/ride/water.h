#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/template.h"

namespace fw {

class AudioSource;
class ParticleSystem;

/// One splash.
class WaterParticle : public Component {
public:
    Required<AudioSource> audioSplash;
    Required<ParticleSystem> particleSplashBig;

private:
    void OnCreate() override;
};

/// A trigger volume that splashes at its node's height when something falls in.
class Water : public Component {
public:
    static constexpr float kVelocityForMaxVolume = 5;  // m/s

    Template<WaterParticle> templateWaterEffect;
    float minDelayBetweenEffects = 1.5f;  // s
    float timeUntilNextEffect = 0;
    Sound waterAudioClip;

    void OnTriggerEnter(Collider& other) override;

private:
    void OnUpdate() override { timeUntilNextEffect -= Time::Delta(); }
};

/// Surf that swells and shrinks, with a sound at each trough.
class Wave : public Component {
public:
    int startAngle = 0;            // degrees of phase
    float scaleX = 0, scaleZ = 0;  // by how much the scale swings
    float speed = 1;
    Sound audioClipSeaWave;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 orgPosition, orgScale;
    float start = 0, angle = 0;  // radians
    bool playSoundAgain = false;
};

}  // namespace fw
