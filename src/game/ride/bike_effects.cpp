// What a bike leaves behind and what it sounds like.

#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "game/race/game.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/skid_mark.h"
#include "game/ride/stick.h"

namespace fw {

// Snow and sand take a mark from either grounded wheel once the rider has settled. On other ground
// the rear wheel marks while leaning, skidding or just after a hard landing, and the front wheel
// only while skidding.
void Bike::DrawSkidMarks() {
    constexpr float kMarkingSpeed = 6, kMarkingLeanDegrees = 5;
    if (terrainTexture == TerrainTexture::Snow || terrainTexture == TerrainTexture::Sand) {
        skidMarkRear->SetShouldMark(wheelColliderBack->IsGrounded() && playerBiker->HasSettled());
        skidMarkFront->SetShouldMark(wheelColliderFront->IsGrounded() && playerBiker->HasSettled());
        return;
    }
    const bool landedHard = stick->land == Stick::kHardLanding && timerHardLanding > 0;
    const bool leaning = currentSpeed > kMarkingSpeed && std::abs(leanover) > kMarkingLeanDegrees;
    const bool skidding = skidVelocity != Vec3{};
    skidMarkRear->SetShouldMark(hasGroundContact() && (leaning || landedHard || skidding));
    skidMarkFront->SetShouldMark(wheelColliderFront->IsGrounded() && skidding);
}

void Bike::EmitDust() {
    constexpr float kDustySpeed = 3, kShortestPauseSeconds = 1.0f / 30, kLeastSpeedShare = 0.25f, kUprightDegrees = 4;
    // The timer runs down before the other tests, so a bike that comes back onto the road after a
    // long gap can puff at once.
    timerNextDust -= Game::deltaTime();
    if (timerNextDust >= 0 || !hasGroundContact() || currentSpeed <= kDustySpeed ||
        terrainTexture != TerrainTexture::Road)
        return;

    dustTemplate.Instantiate(skidMarkRear->GetNode().Position(), GetNode().Rotation()).destroyWhenFinished = true;
    // Faster means denser: at full speed the pause is 1/30 s, at half speed 1/15 s. The share is
    // held at a quarter or more, so a slow bike waits at most 4/30 s, or twice that when upright.
    timerNextDust = kShortestPauseSeconds / Clamp(currentSpeed / maxSpeed, kLeastSpeedShare, 1.0f);
    if (std::abs(leanover) < kUprightDegrees) timerNextDust *= 2;
}

void Bike::PlayDust() {
    dustParticles->GetNode().SetPosition(GetNode().Position());
    dustParticles->Play();
}

void Bike::PlaySounds() {
    constexpr float kSilentSpeed = 0.1f, kClipGain = 1.5f;
    constexpr float kJustJumpedSeconds = 0.2f, kJumpSoundPauseSeconds = 0.3f;
    constexpr float kAudibleFlightSeconds = 0.25f, kDustyFlightSeconds = 0.5f;
    // At 10 m/s this gives 0.45, with a pitch of 1.3; the jump and landing clips then play at
    // 0.675.
    const float loudness = 0.025f * currentSpeed + 0.2f;
    audioSourceRide->volume = inAir || currentSpeed < kSilentSpeed ? 0 : loudness;
    audioSourceRide->pitch = 0.05f * currentSpeed + 0.8f;

    // Rolling off an edge without a jump on the stick stays silent.
    const bool jumped = (timerJump < kJustJumpedSeconds || stabalizeTrigger > 0) && stick->jump != 0;
    if (inAir && !inAirPrev && jumped && timerLastJumpSound > kJumpSoundPauseSeconds) {
        if (!isHover) PlayClip(audioClipJump, kClipGain * loudness);
        timerLastJumpSound = 0;
    }
    // The flight's length is read in the step of touchdown, so timerInAir must not be reset before
    // this call.
    if (!inAir && inAirPrev && timerInAir > kAudibleFlightSeconds) {
        if (!isHover) PlayClip(audioClipLand, kClipGain * loudness);
        if (timerInAir > kDustyFlightSeconds) PlayDust();
    }
}

void Bike::PlayClip(const Sound& clip, float volume) const {
    constexpr float kHeardAtListenerMetres = 15;
    Game::PlayRecordableAudioClip(clip, GetNode().Position(), volume, kHeardAtListenerMetres);
}

}  // namespace fw
