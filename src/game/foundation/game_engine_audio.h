#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// The music, the menus' sounds and the two mute switches.
class GameEngineAudio : public GameEngineSingleton<GameEngineAudio> {
public:
    static constexpr TemplateAttribute kTemplate{};

    Sound clickSound;
    Required<AudioSource> audioSourceBackground;
    Required<AudioSource> audioSourceUI;
    Handle<AudioListener> audioListener;

    /// Both are stored. Neither stops nor starts the music.
    bool muteAllAudio() const { return _muteAllAudio; }
    void SetMuteAllAudio(bool mute);
    bool muteMusic() const { return _muteMusic; }
    void SetMuteMusic(bool mute);

    bool canPlayBackgroundMusic() const { return !_muteAllAudio && !_muteMusic; }
    void PlayBackgroundMusic();
    void StopBackgroundMusic();
    bool IsBackgroundMusicPlaying() const;
    /// `fadeTime` is a rate: the fade lasts 1 / fadeTime seconds. 0 sets the volume at once.
    void SetBackGroundMusicVolume(float volume, float fadeTime);
    float GetBackGroundMusicVolume() const;

    /// On the UI source, or else at the listener's place.
    void PlayOneShot(const Sound& clip, bool useUIAudioSource = false, float volume = 1);
    /// Sounds in the next frame unless forced.
    void Click(bool forceImmediately = false);

private:
    struct Fade {
        float target;
        float rate;  // 1/s
        float diff;  // the target less the volume at the start
    };

    void OnCreate() override;
    void OnUpdate() override;

    Routine ClickDeferred();

    bool _muteAllAudio = false;
    bool _muteMusic = false;
    std::optional<Fade> audioFade;
};

/// Makes the listener on its node the place where one-shots sound.
class GameEngineAudioSetAudioListener : public Component {
    void OnCreate() override;
};

/// Turns its node's source down with the distance from a target.
class GameEngineAudioSourceDistance : public Component {
public:
    float volume = 1;
    bool useMainCameraAsTarget = false;
    Handle<Node> target;     // the origin when empty
    float minDistance = 1;   // m; full volume within it
    float maxDistance = 20;  // m; silent beyond it

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<AudioSource> audioSource;
    Handle<Node> mainCamera;
};

}  // namespace fw
