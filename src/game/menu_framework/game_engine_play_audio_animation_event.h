#pragma once

#include "game/foundation/game_engine_audio.h"

namespace fw {

/// A sound for an animation's event to play.
class GameEnginePlayAudioAnimationEvent : public Component {
public:
    Sound audioClip;

    void PlayAudioAnimationEvent() {
        if (audioClip) GameEngineAudio::Instance()->PlayOneShot(audioClip, true, 1);
    }
};

}  // namespace fw
