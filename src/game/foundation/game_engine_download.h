#pragma once

#include <functional>
#include <string>

#include "engine/render/texture.h"
#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// Fetches pictures, and keeps them on disk under the last element of their address.
class GameEngineDownload : public GameEngineSingleton<GameEngineDownload> {
public:
    using Callback = std::function<void(TexturePtr)>;

    /// Calls back at once for a cached picture, and with null for an empty address. A failure never calls back.
    void DownloadImage(const std::string& url, Callback onDownloaded, bool noCache = false);
};

}  // namespace fw
