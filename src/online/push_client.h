#pragma once

#include <string>

#include "engine/core/event.h"
#include "online/economy_records.h"

namespace fw::online {

/// This device's end of the push-messaging service. Found as `Service<online::PushClient>()`.
class PushClient {
public:
    Event<const std::string&> onRegistered;          // the device token
    Event<const std::string&> onRegistrationFailed;  // the reason
    Event<const TextMap&> onNotification;

    virtual ~PushClient() = default;

    /// What a notification's `key` reads as when neither it nor its alternate is there.
    virtual void SetDefaultValue(const std::string& key, const std::string& value) = 0;
    virtual void SetAlternateKey(const std::string& key, const std::string& alternate) = 0;
    /// Ends in one of the two registration events, in a later tick.
    virtual void Register(const std::string& projectId) = 0;
};

}  // namespace fw::online
