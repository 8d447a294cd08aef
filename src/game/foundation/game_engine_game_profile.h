#pragma once

#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// The base of the game's profile: the build's debug switches.
template <class T>
class GameEngineGameProfile : public GameEngineSingleton<T> {
public:
    static constexpr TemplateAttribute kTemplate{"GameProfile"};

    bool isDebugBuild = false;  // opens locked levels, silences analytics and allows autoplay
    bool disableAnalytics = false;
    bool debugAnalytics = false;  // logs each event
    bool sendAnalyticsInEditorMode = false;
    bool showAdTestView = false;
    bool simulateOfflineMode = false;
    bool presentationMode = false;  // hides the frame rate and the on-screen joypad
};

}  // namespace fw
