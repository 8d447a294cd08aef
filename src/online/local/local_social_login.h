/*
 * Declares a social login that is steered by its public identity and leaves a record of what the
 * game asked of it. The identity is read at each login and each token request, so changing it
 * affects the next one.
 */
#pragma once

#include "online/local/local_identity.h"
#include "online/social_login.h"

namespace fw::online {

/// Logs its one identity in without asking.
class LocalSocialLogin : public SocialLogin {
public:
    explicit LocalSocialLogin(LocalIdentity identity) : identity(std::move(identity)) {}

    LocalIdentity identity;
    // Counts every ActivateApp call, including those before Initialize has finished.
    int activations = 0;
    std::vector<std::string> invitedLinks;

    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override { ++activations; }
    void LogIn(const std::vector<std::string>& permissions, std::function<void()> onFinished) override;
    bool IsLoggedIn() const override { return isLoggedIn; }
    std::string AccessToken() const override;
    // The service stays initialized, so LogIn can follow directly.
    void LogOut() override { isLoggedIn = false; }
    void InviteToApp(const std::string& link, const std::string& previewUrl) override;

private:
    bool isInitialized = false;
    bool isLoggedIn = false;
};

}  // namespace fw::online
