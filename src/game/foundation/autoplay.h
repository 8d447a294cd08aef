#pragma once

#include "game/foundation/game_engine_singleton.h"

namespace fw {

class GameEngineMenu;

/// What GameEngineAutoplay does, whichever class the game derives from it.
class AutoplaySwitch {
public:
    bool isAutoplayActive = false;
    bool showIsMenuInteractableDebugLog = false;

    /// Refused outside a debug build. Nothing switches it off again.
    bool EnableAutoplay();
    /// Whether autoplay may press this menu's buttons now.
    bool IsMenuInteractable(GameEngineMenu* menu, bool allowedIfAutoplayDisabled) const;
};

/// Lets a debug build play itself through the menus.
template <class T>
class GameEngineAutoplay : public GameEngineSingleton<T>, public AutoplaySwitch {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineAutoplay"};
};

class Autoplay : public GameEngineAutoplay<Autoplay> {};

/// Whether autoplay acts in this frame, as it does in `percent` frames of a hundred.
bool AutoplayDraws(int percent);

}  // namespace fw
