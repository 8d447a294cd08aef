#pragma once

#include "game/account/game_engine_network_manager.h"

namespace fw {

/// The game's network manager, which connects as soon as a player has logged in.
class NetworkManager : public GameEngineNetworkManager {
public:
    NetworkPlayerPtr opponentPlayer;  // of the current race

    void PlayerAccountChanged() override { ConnectWithPlayerAccount(); }

    void ConnectWithPlayerAccount() {
        if (!IsConnectedAndReady()) Connect();
    }
};

}  // namespace fw
