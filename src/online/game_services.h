#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fw::online {

enum class AuthCodeStatus { Success, NotSignedIn, NetworkError };

std::string ToString(AuthCodeStatus status);

enum class ScoreStart { TopScores, PlayerCentered };
enum class ScoreCollection { Public, Social };
enum class ScoreSpan { Daily, Weekly, AllTime };

struct ScoreQuery {
    std::string leaderboardId;
    ScoreStart start = ScoreStart::TopScores;
    int rowCount = 0;
    ScoreCollection collection = ScoreCollection::Public;
    ScoreSpan span = ScoreSpan::AllTime;
};

struct Score {
    int rank = 0;  // from 1
    std::string userId;
    int64_t value = 0;
};

struct GamerProfile {
    std::string userId;
    std::string userName;
};

/// The platform's sign-in, achievements and scores. Found as `Service<online::GameServices>()`.
/// Callbacks run in a later tick and may be empty.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void Activate(const std::vector<std::string>& scopes) = 0;
    virtual void SignIn(std::function<void(bool success)> onFinished) = 0;
    virtual bool IsSignedIn() const = 0;
    /// Both are empty while signed out.
    virtual std::string PlayerName() const = 0;
    virtual std::string AvatarUrl() const = 0;
    /// A new code each time, which the backend takes as proof of who this is.
    virtual void GetServerAuthCode(std::function<void(AuthCodeStatus, const std::string& code)> onCode) = 0;

    virtual void ReportScore(int64_t score, const std::string& leaderboardId,
                             std::function<void(bool success)> onFinished) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent) = 0;
    virtual void LoadScores(const ScoreQuery& query, std::function<void(const std::vector<Score>&)> onLoaded) = 0;
    virtual void LoadUsers(const std::vector<std::string>& userIds,
                           std::function<void(const std::vector<GamerProfile>&)> onLoaded) = 0;

    /// The service's own screens.
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace fw::online
