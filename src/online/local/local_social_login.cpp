/*
 * Acts as a social network with a single identity. Initialize and LogIn return at once; a task
 * posted to the runtime then sets the flag and calls back.
 */
#include "online/local/local_social_login.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "online/local/server/credential.h"

namespace fw::online {

void LocalSocialLogin::Initialize(std::function<void()> onInitialized) {
    // The task captures this, so the service must still exist when it runs.
    Runtime::Current().Post([this, onInitialized] {
        isInitialized = true;
        if (onInitialized) onInitialized();
    });
}

void LocalSocialLogin::LogIn(const std::vector<std::string>& /*permissions*/, std::function<void()> onFinished) {
    Runtime::Current().Post([this, onFinished] {
        // A cancelled login also calls back, and ends an earlier login, so callers must ask
        // IsLoggedIn for the outcome.
        isLoggedIn = !identity.cancelsLogin;
        if (onFinished) onFinished();
    });
}

std::string LocalSocialLogin::AccessToken() const {
    return isLoggedIn ? Credential{.secret = identity.Secret(), .name = identity.name}.Token() : "";
}

void LocalSocialLogin::InviteToApp(const std::string& link, const std::string& /*previewUrl*/) {
    LogInfo("LocalSocialLogin: invited friends to {}", link);
    invitedLinks.push_back(link);
}

}  // namespace fw::online
