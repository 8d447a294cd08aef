#include <nlohmann/json.hpp>

#include "drive/vocabulary.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_quality.h"

namespace fw::drive {

/// The options menu's choices, as the game holds them now.
void AddSettingsState(Vocabulary& vocabulary) {
    vocabulary.AddStateKey("soundOn", [] {
        return GameEngineAudio::Instantiated() ? Json(!GameEngineAudio::Instance()->muteAllAudio()) : Json();
    });
    vocabulary.AddStateKey("quality", [] {
        return GameEngineQuality::Instantiated() ? Json(GameEngineQuality::Instance()->GetQualityLevel()) : Json();
    });
}

}  // namespace fw::drive
