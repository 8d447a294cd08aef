#include "game/services/engagement/game_engine_game_center.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/account/account_records.h"
#include "game/foundation/game_engine.h"
#include "online/game_services.h"

namespace fw {
namespace {

online::GameServices& Provider() {
    return Service<online::GameServices>();
}

}  // namespace

void GameEngineGameCenter::OnStart() {
    Provider().Activate({"profile"});
}

void GameEngineGameCenter::Authenticate(std::function<void()> authenticateSuccess, OnText authenticateFailed) {
    Provider().SignIn([authenticateSuccess, authenticateFailed](bool success) {
        if (success)
            CallIfSet(authenticateSuccess);
        else
            CallIfSet(authenticateFailed, "Google Play login cancelled");
    });
}

bool GameEngineGameCenter::IsAuthenticated() const {
    return Provider().IsSignedIn();
}

std::optional<std::string> GameEngineGameCenter::GetLocalPlayerName() const {
    return IsAuthenticated() ? std::optional(Provider().PlayerName()) : std::nullopt;
}

std::optional<std::string> GameEngineGameCenter::GetAvatarURL() const {
    return IsAuthenticated() ? std::optional(Provider().AvatarUrl()) : std::nullopt;
}

void GameEngineGameCenter::GetGooglePlayAccessToken(OnText callback, OnText error) {
    if (!IsAuthenticated()) return CallIfSet(error, "GooglePlayAccessToken: Not singed in");
    Provider().GetServerAuthCode([callback, error](online::AuthCodeStatus status, const std::string& code) {
        if (status == online::AuthCodeStatus::Success)
            CallIfSet(callback, code);
        else
            CallIfSet(error, "GooglePlayAccessToken: " + ToString(status));
    });
}

void GameEngineGameCenter::UnlockAchievement(const std::string& achievementID) {
    if (IsAuthenticated()) Provider().ReportProgress(achievementID, 100);
}

void GameEngineGameCenter::UnlockAchievement(int achievementId) {
    const std::vector<std::string>& ids = GameEngine::buildConfiguration().achievements;
    if (achievementId < 0 || achievementId >= std::ssize(ids) || ids[achievementId].empty())
        return LogWarning("GameEngineGameCenter: Can't unlock achievement index {}, not set", achievementId);
    UnlockAchievement(ids[achievementId]);
}

}  // namespace fw
