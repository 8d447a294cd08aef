#include "game/race/game.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "game/foundation/game_engine_audio.h"
#include "game/race/global.h"
#include "game/ride/camera_move.h"

namespace fw {

void Game::OnCreate() {
    global = Global::global();
}

int Game::Order(Hook) const {
    return 0;
}

int Game::rnd(int min, int max) {
    return GameRandom().Int(min, max);
}

float Game::rnd(float min, float max) {
    return GameRandom().Real(min, max);
}

void Game::PlayRecordableAudioClip(const Sound& clip, Vec3 pos, float volume,
                                   float ifCloseThanThenPlaySoundAtListener) {
    constexpr float kLeastReachMetres = 0.1f;
    if (const AudioListener* listener = GameEngineAudio::Instance()->audioListener) {
        const Vec3 ears = listener->GetNode().Position();
        const float reach = ifCloseThanThenPlaySoundAtListener;
        const bool close =
            reach > kLeastReachMetres && std::abs(ears.x - pos.x) < reach && std::abs(ears.z - pos.z) < reach;
        if (close || pos == Vec3{}) pos = ears;
    }
    GetAudio().PlayAt(clip, pos, volume);
}

void Game::ShakeCamera(float time, bool smooth) {
    cameraMove->Shake(time, smooth);
}

}  // namespace fw
