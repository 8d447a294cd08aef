/*
 * Answers registrations and passes on notifications through posts to the runtime, so that handlers
 * run after the call has returned.
 */
#include "online/local/local_push_client.h"

#include <fmt/format.h>

#include "engine/scene/runtime.h"

namespace fw::online {

void LocalPushClient::Register(const std::string& projectId) {
    Runtime::Current().Post([this, projectId] {
        if (registrationError)
            onRegistrationFailed.Raise(*registrationError);
        else
            onRegistered.Raise(fmt::format("{}-{}", projectId, ++tokensIssued));
    });
}

void LocalPushClient::Receive(TextMap notification) {
    // emplace leaves an existing key alone, so the notification's own value comes first, then its
    // alternate, then the default.
    for (const auto& [key, alternate] : alternates)
        if (notification.count(alternate)) notification.emplace(key, std::string(notification.at(alternate)));
    for (const auto& [key, value] : defaults) notification.emplace(key, std::string(value));
    Runtime::Current().Post([this, notification] { onNotification.Raise(notification); });
}

}  // namespace fw::online
