#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace fw {

/// Plays sounds from its node, on unscaled time. Its fields may change while it plays. Deactivating it silences it.
class AudioSource : public Component {
public:
    static constexpr float kDefaultMinDistance = 8;
    static constexpr float kDefaultMaxDistance = 90;

    Sound clip;  // a change counts from the next Play
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Otherwise it is heard the same everywhere and untouched by the mixer, as music and UI are.
    bool spatial = true;
    float minDistance = kDefaultMinDistance;  // m; full volume within it
    float maxDistance = kDefaultMaxDistance;  // m; silent beyond it

    /// Starts `clip` from its beginning. Does nothing unless the source is running.
    void Play();
    /// Ends the clip and the one-shots.
    void Stop();
    /// Whether the clip or a one-shot is sounding.
    bool IsPlaying() const;
    /// Plays over whatever the source is playing already.
    void PlayOneShot(Sound oneShot, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

/// The ears. The one enabled last counts; without any, sounds are heard from the origin.
class AudioListener : public Component {
protected:
    void OnEnable() override;
};

}  // namespace fw
