/*
 * Hands each request on to the object behind GetAudio, passing the component itself to say whose
 * sounds are meant, so the source keeps no record of what is playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"

namespace fw {

void AudioSource::Play() {
    if (IsRunning()) GetAudio().PlayClipOf(*this);
}

void AudioSource::Stop() {
    GetAudio().StopAllOf(*this);
}

bool AudioSource::IsPlaying() const {
    return GetAudio().IsSounding(*this);
}

void AudioSource::PlayOneShot(Sound oneShot, float volumeScale) {
    if (IsRunning()) GetAudio().PlayOneShotOn(*this, std::move(oneShot), volumeScale);
}

void AudioSource::OnEnable() {
    if (playOnEnable) GetAudio().PlayClipOf(*this);
}

void AudioListener::OnEnable() {
    GetAudio().AddListener(*this);
}

}  // namespace fw
