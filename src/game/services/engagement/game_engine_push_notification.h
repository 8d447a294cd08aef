#pragma once

#include <optional>
#include <string>

#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// Ties this device's push messages to the player's account, in a build that supports them.
class GameEnginePushNotification : public GameEngineSingleton<GameEnginePushNotification> {
public:
    std::optional<std::string> token;  // the device's, once the push service has issued one

    /// Asks the push service for a token, unless there is one.
    void RegisterPushNotifications();
    bool ArePushNotificationEnabled() const { return token.has_value(); }
    /// Tells the backend that the account now logged in is reached at this device.
    void RelinkPlayerAccount();
    /// The server decides whether it arrives.
    void SendPushNotification(const std::string& playerID, const std::string& message);
    /// The push client keeps the token up to date itself; the beat stays for a client that needs asking.
    void UpdateDeviceToken() {}

private:
    void OnCreate() override;
    void ConfigureClient();
    Routine UpdateDeviceTokenEverySecond();

    bool pushNotificationsEnabled = false;  // a registration has been asked for
};

}  // namespace fw
