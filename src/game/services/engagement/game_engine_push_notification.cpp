/*
 * Registers this device for push messages and passes its token on to the backend.
 * RegisterPushNotifications connects the client's handlers on its first call and then asks for a
 * registration. The answer comes back through those handlers: an issued token is stored and sent
 * on by RelinkPlayerAccount, a failure clears it. Each public step that does something first
 * checks that the build supports push, so callers need not.
 */
#include "game/services/engagement/game_engine_push_notification.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "online/backend.h"
#include "online/push_client.h"

namespace fw {
namespace {

constexpr float kDeviceTokenUpdateSeconds = 1;

}  // namespace

void GameEnginePushNotification::OnCreate() {
    if (GameEngine::buildConfiguration().isPushNotificationSupported()) StartRoutine(UpdateDeviceTokenEverySecond());
}

Routine GameEnginePushNotification::UpdateDeviceTokenEverySecond() {
    for (;;) {
        // The wait comes first, so the first update falls a second after creation.
        co_await UnscaledSeconds(kDeviceTokenUpdateSeconds);
        UpdateDeviceToken();
    }
}

void GameEnginePushNotification::RegisterPushNotifications() {
    const GameEngineBuildConfiguration& build = GameEngine::buildConfiguration();
    // A token in hand ends the matter. A failed registration clears it, so calling again is the
    // way to retry.
    if (!build.isPushNotificationSupported() || token) return;

    // exchange returns the old value, so the handlers are added on the first call only; a retry
    // would otherwise add them twice. They go in before Register, so that its answer finds them.
    if (!std::exchange(pushNotificationsEnabled, true)) ConfigureClient();
    Service<online::PushClient>().Register(build.android_apiConsoleProjectID);
}

void GameEnginePushNotification::ConfigureClient() {
    auto& client = Service<online::PushClient>();
    client.SetDefaultValue("title", GameEngine::buildConfiguration().appDisplayName);
    client.SetAlternateKey("subtitle", "default");
    client.SetAlternateKey("title", "gcm.notification.title");
    client.onRegistered.Add(this, [this](const std::string& issued) {
        // Stored before the relink, which does nothing while the token is empty.
        token = issued;
        RelinkPlayerAccount();
    });
    client.onRegistrationFailed.Add(this, [this](const std::string& error) {
        LogInfo("GameEnginePushNotification: Failed to register for push notification with {}", error);
        token.reset();
    });
    // A push that arrives while the game runs changes nothing in it.
    client.onNotification.Add(this, [](const online::TextMap&) {});
}

void GameEnginePushNotification::RelinkPlayerAccount() {
    // Called before a token has come, this sends nothing; onRegistered calls it again when one
    // arrives.
    if (!GameEngine::buildConfiguration().isPushNotificationSupported() || !token) return;
    Service<online::Backend>().RegisterPushDevice(*token, false, {}, [](const online::BackendError&) {
        LogWarning("GameEnginePushNotification: Failed to enable push notifications");
    });
}

void GameEnginePushNotification::SendPushNotification(const std::string& playerID, const std::string& message) {
    if (!GameEngine::buildConfiguration().isPushNotificationSupported()) return;
    PlayerAccount::Instance()->ExecuteCloudScript("SendPushNotification",
                                                  {{"OtherPlayerID", playerID}, {"Message", message}});
}

}  // namespace fw
