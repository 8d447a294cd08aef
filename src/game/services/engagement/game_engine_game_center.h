#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// The platform's games service: who is signed in, and their achievements.
class GameEngineGameCenter : public GameEngineSingleton<GameEngineGameCenter> {
public:
    using OnText = std::function<void(const std::string&)>;

    static constexpr TemplateAttribute kTemplate{};

    void Authenticate(std::function<void()> authenticateSuccess, OnText authenticateFailed);
    bool IsAuthenticated() const;
    /// Both are absent while signed out.
    std::optional<std::string> GetLocalPlayerName() const;
    std::optional<std::string> GetAvatarURL() const;
    /// A one-time code with which the backend can tell who is signed in.
    void GetGooglePlayAccessToken(OnText callback, OnText error);

    void UnlockAchievement(const std::string& achievementID);
    /// By its index in the build configuration.
    void UnlockAchievement(int achievementId);

private:
    void OnStart() override;
};

}  // namespace fw
