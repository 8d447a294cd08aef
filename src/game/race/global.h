#pragma once

#include "engine/core/run_local.h"
#include "engine/scene/component.h"

namespace fw {

class Game;
class GameEngineMenuManager;
class HUD;

/// The root of a level scene, on the node named "Global". Race objects reach each other through it.
class Global : public Component {
public:
    /// The framework's name for this screen.
    static constexpr const char* kLocation = "Game";

    Required<Game> game;
    Required<HUD> hud;
    Required<GameEngineMenuManager> menuManager;
    bool isPaused = false;
    bool playersReady = false;  // the player has closed the prepare menu

    /// Null outside a level scene.
    static Global* global();
    static void SetGlobal(Global* value) { *_global = value; }

    /// Time stops only for a rider who is alone and has no gamepad.
    void Pause();
    void Resume();
    /// Loads the scene again.
    void Restart();

private:
    void OnCreate() override;

    static inline RunLocal<Handle<Global>> _global;

    float savedTimeScale = 1;
};

}  // namespace fw
