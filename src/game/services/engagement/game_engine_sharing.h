#pragma once

#include <string>

#include "game/foundation/game_engine_singleton.h"

namespace fw {

class Texture;

/// Hands a text or a picture to the platform's share sheet.
class GameEngineSharing : public GameEngineSingleton<GameEngineSharing> {
public:
    static constexpr TemplateAttribute kTemplate{};

    bool IsSupported() const { return true; }
    void ShareText(const std::string& subject, const std::string& text);
    /// The picture goes by way of a file. When that cannot be written, nothing is shared.
    void ShareTexture2D(const std::string& subject, const std::string& text, const Texture& texture);
};

}  // namespace fw
