/*
 * Looks up the scene's root once and caches it, and stops, resumes and reloads the race with the
 * help of the engine's time scale.
 */
#include "game/race/global.h"

#include "engine/scene/scene.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_input.h"
#include "game/race/game.h"

namespace fw {

Global* Global::global() {
    if (!*_global) {
        if (const Node* root = GetScene().FindNode("Global")) *_global = root->Get<Global>();
    }
    return *_global;
}

void Global::OnCreate() {
    SetGlobal(this);
    playersReady = false;
    GameEngine::Instance()->SetLocation(kLocation);
}

void Global::Pause() {
    // A second pause would save a scale of 0, and Resume would then leave time stopped.
    if (isPaused) return;
    if (!game->isMultiplayer && !GameEngineInput::Instance()->IsControllerConnected()) {
        savedTimeScale = Time::Scale();
        Time::SetScale(0);
    }
    isPaused = true;
}

void Global::Resume() {
    if (!isPaused) return;
    if (!game->isMultiplayer) Time::SetScale(savedTimeScale);
    isPaused = false;
    GameEngine::Instance()->SetLocation(kLocation);
}

void Global::Restart() {
    // A restart may come out of a pause, with the scale at 0.
    Time::SetScale(1);
    GetScene().Load(GetScene().Name());
}

}  // namespace fw
