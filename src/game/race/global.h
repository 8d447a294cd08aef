#pragma once

#include "engine/core/run_local.h"
#include "engine/scene/component.h"

namespace fw {

class Game;

/// The root of a level scene, on the node named "Global". Race objects reach each other through it.
class Global : public Component {
public:
    Required<Game> game;
    bool playersReady = false;  // the player has closed the prepare menu

    /// Null outside a level scene.
    static Global* global();

private:
    void OnCreate() override;

    static inline RunLocal<Handle<Global>> _global;
};

}  // namespace fw
