#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "online/realtime.h"

namespace fw {

struct GameEngineNetworkPlayer {
    enum class ConnectionState { Connected, Disconnected };

    int id = 0;
    std::optional<online::RoomPlayer> roomPlayer;  // none for a computer opponent
    std::string name;
    bool isLocal = false;
    ConnectionState connectionState = ConnectionState::Connected;
};

/// A race's participant as lobbies and results show it.
struct NetworkPlayer : GameEngineNetworkPlayer {
    int rank = 1;
    std::string location;  // a country code
    SpritePtr spriteProfilePicture;
};

using NetworkPlayerPtr = std::shared_ptr<NetworkPlayer>;

}  // namespace fw
