/*
 * Plays the music, the clicks and the one-shot sounds, and keeps both mute switches in the
 * storage's property list, from which they are read back on creation. A volume change with a rate
 * is left as a pending fade, which the frame update carries on until the target is passed. Two
 * small components work beside it: one hands over the listener at whose place one-shots sound, the
 * other sets a source's volume from a distance in each frame.
 */
#include "game/foundation/game_engine_audio.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "game/foundation/game_engine_math.h"
#include "game/foundation/game_engine_storage.h"

namespace fw {
namespace {

constexpr std::string_view kMuteAllAudio = "MuteAllAudio";
constexpr std::string_view kMuteMusic = "MuteMusic";

}  // namespace

void GameEngineAudio::OnCreate() {
    // Both setters write the value they are given back to storage, so a first run stores false for
    // each switch.
    const GameEnginePropertyList& stored = GameEngineStorage::Instance()->plist;
    SetMuteAllAudio(stored.getBool(kMuteAllAudio, false));
    SetMuteMusic(stored.getBool(kMuteMusic, false));
}

void GameEngineAudio::OnUpdate() {
    if (!audioFade) return;

    const auto [target, rate, diff] = *audioFade;
    float& volume = audioSourceBackground->volume;
    // The step is a share of the whole way, not of what is left, so the speed stays even. From 0.2
    // to 1 at rate 2, diff is 0.8 and a frame of 0.1 s adds 0.16, which makes five frames or half
    // a second.
    volume += diff * Time::Delta() * rate;
    // The sign of diff tells which side of the target counts as past it. Without the clamp the
    // last step would overshoot by part of a frame.
    if (diff > 0 ? volume > target : volume < target) {
        volume = target;
        audioFade.reset();
    }
}

void GameEngineAudio::SetMuteAllAudio(bool mute) {
    _muteAllAudio = GameEngineStorage::Instance()->plist.setBool(kMuteAllAudio, mute);
    // Silences the output as a whole while sources go on playing, so unmuting lets running music
    // be heard again.
    GetAudio().masterVolume = mute ? 0 : 1;
}

void GameEngineAudio::SetMuteMusic(bool mute) {
    _muteMusic = GameEngineStorage::Instance()->plist.setBool(kMuteMusic, mute);
}

void GameEngineAudio::PlayBackgroundMusic() {
    if (audioSourceBackground && canPlayBackgroundMusic()) audioSourceBackground->Play();
}

void GameEngineAudio::StopBackgroundMusic() {
    if (audioSourceBackground) audioSourceBackground->Stop();
}

bool GameEngineAudio::IsBackgroundMusicPlaying() const {
    return audioSourceBackground && audioSourceBackground->IsPlaying();
}

void GameEngineAudio::SetBackGroundMusicVolume(float volume, float fadeTime) {
    if (!audioSourceBackground) return;

    if (fadeTime == 0) {
        audioSourceBackground->volume = volume;
        audioFade.reset();
    } else {
        // Replaces a fade that is still running and starts from the volume reached so far, so
        // there is no jump.
        audioFade = Fade{.target = volume, .rate = fadeTime, .diff = volume - audioSourceBackground->volume};
    }
}

float GameEngineAudio::GetBackGroundMusicVolume() const {
    return audioSourceBackground ? audioSourceBackground->volume : 0;
}

void GameEngineAudio::PlayOneShot(const Sound& clip, bool useUIAudioSource, float volume) {
    if (!clip) return;

    if (useUIAudioSource && audioSourceUI)
        audioSourceUI->PlayOneShot(clip, volume);
    else
        GetAudio().PlayAt(clip, audioListener ? audioListener->GetNode().Position() : Vec3{}, volume);
}

void GameEngineAudio::Click(bool forceImmediately) {
    if (forceImmediately)
        PlayOneShot(clickSound, false);
    else
        StartRoutine(ClickDeferred());
}

Routine GameEngineAudio::ClickDeferred() {
    // The clip is looked up after the wait, so the sound played is the one set in the next frame.
    co_await NextFrame();
    PlayOneShot(clickSound, true);
}

void GameEngineAudioSetAudioListener::OnCreate() {
    GameEngineAudio::Instance()->audioListener = GetNode().Get<AudioListener>();
}

void GameEngineAudioSourceDistance::OnStart() {
    audioSource = GetNode().Get<AudioSource>();
    // The volume is worked out by hand below, so the engine's own placing in space must not act on
    // it too.
    if (audioSource) audioSource->spatial = false;
    if (const Camera* camera = Camera::Main()) mainCamera = camera->GetNode();
}

void GameEngineAudioSourceDistance::OnUpdate() {
    if (!audioSource) return;

    const Node* from = useMainCameraAsTarget ? mainCamera : target;
    const float distance = Distance(GetNode().Position(), from ? from->Position() : Vec3{});
    const float share = GameEngineMath::ScaleValueInvertedWithSourceClamped(distance, minDistance, maxDistance, 1, 0);
    // With the default range, 1 m or less gives the full volume and 20 m or more gives 0. The
    // clamp also holds a volume set above 1 down to 1.
    audioSource->volume = Clamp01(volume * share);
}

}  // namespace fw
