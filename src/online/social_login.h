#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fw::online {

/// A social network's login. Found as `Service<online::SocialLogin>()`. Callbacks run in a later tick and may be empty.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    /// The player cancelled if IsLoggedIn() is false in the callback.
    virtual void LogIn(const std::vector<std::string>& permissions, std::function<void()> onFinished) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// What the backend takes as proof of who this is; empty while logged out.
    virtual std::string AccessToken() const = 0;
    virtual void LogOut() = 0;

    virtual void InviteToApp(const std::string& link, const std::string& previewUrl) = 0;
};

}  // namespace fw::online
