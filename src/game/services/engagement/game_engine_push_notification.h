#pragma once

#include <optional>
#include <string>

#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// Ties this device's push messages to the player's account.
class GameEnginePushNotification : public GameEngineSingleton<GameEnginePushNotification> {
public:
    std::optional<std::string> token;  // the device's, once the push service has issued one

    /// Tells the backend that the account now logged in is reached at this device.
    void RelinkPlayerAccount();
};

}  // namespace fw
