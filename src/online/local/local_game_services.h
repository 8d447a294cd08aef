#pragma once

#include <map>

#include "online/game_services.h"
#include "online/local/local_identity.h"

namespace fw::online {

/// Signs its one identity in without asking, and keeps scores and achievements for the run.
class LocalGameServices : public GameServices {
public:
    LocalGameServices(LocalIdentity identity, std::string avatarUrl)
        : identity(std::move(identity)), avatarUrl(std::move(avatarUrl)) {}

    LocalIdentity identity;
    AuthCodeStatus authCodeStatus = AuthCodeStatus::Success;  // how a request for a code ends while signed in
    std::map<std::string, double> achievementProgress;
    std::map<std::string, std::map<std::string, int64_t>> bestScores;  // by leaderboard, then by user id
    std::map<std::string, std::string> otherUsers;                     // id to name; all count as friends
    std::vector<std::string> shownScreens;

    void Activate(const std::vector<std::string>& scopes) override;
    void SignIn(std::function<void(bool success)> onFinished) override;
    bool IsSignedIn() const override { return isSignedIn; }
    std::string PlayerName() const override { return isSignedIn ? identity.name : ""; }
    std::string AvatarUrl() const override { return isSignedIn ? avatarUrl : ""; }
    void GetServerAuthCode(std::function<void(AuthCodeStatus, const std::string& code)> onCode) override;

    void ReportScore(int64_t score, const std::string& leaderboardId,
                     std::function<void(bool success)> onFinished) override;
    void ReportProgress(const std::string& achievementId, double percent) override;
    void LoadScores(const ScoreQuery& query, std::function<void(const std::vector<Score>&)> onLoaded) override;
    void LoadUsers(const std::vector<std::string>& userIds,
                   std::function<void(const std::vector<GamerProfile>&)> onLoaded) override;

    void ShowLeaderboard(const std::string& leaderboardId) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;

    const std::vector<std::string>& Scopes() const { return activeScopes; }

private:
    void Show(const std::string& screen);

    std::string avatarUrl;
    std::vector<std::string> activeScopes;
    bool isSignedIn = false;
};

}  // namespace fw::online
