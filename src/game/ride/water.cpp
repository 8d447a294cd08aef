/*
 * Makes splashes where things enter the water, and lets surf swell and shrink. Water spawns a
 * WaterParticle at its surface, gives it a sound to suit the speed of entry, and then waits before
 * the next; the splash removes itself. Wave is independent of both: it advances a phase angle,
 * scales its node by sines of it and plays a sound in each trough.
 */
#include "game/ride/water.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/foundation/game_engine_math.h"
#include "game/ride/scenery_random.h"

namespace fw {

void WaterParticle::OnCreate() {
    constexpr float kLifeSeconds = 2.5f;
    particleSplashBig->startSize = SceneryRandom().Real(4, 7);
    GetNode().Destroy(kLifeSeconds);
}

void Water::OnTriggerEnter(Collider& other) {
    constexpr float kSilentSpeed = 0.05f, kLeastVolume = 0.25f;
    if (timeUntilNextEffect > 0) return;
    // Started before the speed is known, so a silent splash also holds back the next one.
    timeUntilNextEffect = minDelayBetweenEffects;

    const Vec3 entry = other.GetNode().Position();
    WaterParticle& splash = templateWaterEffect.Instantiate({entry.x, GetNode().Position().y, entry.z}, {});
    // Something without a rigid body counts as fast enough for full volume.
    const float speed = other.Body() ? Length(other.Body()->velocity) : kVelocityForMaxVolume;
    // The splash is already there by now; very slow entries merely stay without sound.
    if (speed <= kSilentSpeed) return;

    AudioSource& source = *splash.audioSplash;
    source.clip = waterAudioClip;
    source.volume =
        GameEngineMath::ScaleValueWithSourceClamped(speed, kSilentSpeed, kVelocityForMaxVolume, kLeastVolume, 1);
    source.pitch = SceneryRandom().Real(0.85f, 1.05f);
    source.Play();
}

void Wave::OnStart() {
    orgPosition = GetNode().Position();
    orgScale = GetNode().LocalScale();
    start = float(startAngle) * kDegToRad;
    playSoundAgain = true;
}

void Wave::OnUpdate() {
    constexpr float kRadiansPerSecond = 0.7f, kTroughHasteRadiansPerSecond = 1.2f;
    constexpr float kSwell = 0.1f, kRearmingSwell = 0.01f, kSurfVolume = 0.5f;
    constexpr float kWidthPace = 0.6f, kDepthLagRadians = 4.14f;
    angle += Time::Delta() * kRadiansPerSecond * speed;
    const float swell = kSwell * std::sin(start + angle);
    // The width runs at 0.6 of the angle's pace and the depth lags behind the swell, so the two
    // don't move in step.
    const float width = std::sin(2 * start + kWidthPace * angle), depth = std::sin(start + angle - kDepthLagRadians);
    GetNode().SetLocalScale(orgScale + Vec3{width * scaleX, 0, depth * scaleZ});

    // Rearms a little above zero, so the sound plays once a trough even if the swell hovers around
    // zero.
    if (swell > kRearmingSwell) playSoundAgain = true;
    if (swell >= 0) return;
    // Hurries through the trough: at speed 1 the angle gains 1.9 instead of 0.7 radians a second,
    // so a trough lasts about 1.7 s and a crest 4.5 s.
    angle += Time::Delta() * kTroughHasteRadiansPerSecond * speed;
    if (audioClipSeaWave && std::exchange(playSoundAgain, false))
        Service<Audio>().PlayAt(audioClipSeaWave, orgPosition, kSurfVolume);
}

}  // namespace fw
