#include "game/services/engagement/game_engine_push_notification.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/foundation/game_engine.h"
#include "online/backend.h"

namespace fw {

void GameEnginePushNotification::RelinkPlayerAccount() {
    if (!GameEngine::buildConfiguration().isPushNotificationSupported() || !token) return;
    Service<online::Backend>().RegisterPushDevice(*token, false, {}, [](const online::BackendError&) {
        LogWarning("GameEnginePushNotification: Failed to enable push notifications");
    });
}

}  // namespace fw
