#pragma once

#include <optional>

#include "online/push_client.h"

namespace fw::online {

/// Issues a device token. Nothing outside can reach it, so notifications arrive only through Receive().
class LocalPushClient : public PushClient {
public:
    std::optional<std::string> registrationError;  // when set, registering fails with it

    void SetDefaultValue(const std::string& key, const std::string& value) override { defaults[key] = value; }
    void SetAlternateKey(const std::string& key, const std::string& alternate) override { alternates[key] = alternate; }
    void Register(const std::string& projectId) override;

    /// Raises onNotification in the next tick, with the alternates and defaults filled in.
    void Receive(TextMap notification);

private:
    TextMap defaults;
    TextMap alternates;
    int tokensIssued = 0;
};

}  // namespace fw::online
