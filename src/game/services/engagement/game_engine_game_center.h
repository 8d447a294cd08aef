#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/foundation/game_engine_singleton.h"

namespace fw {

namespace online {
struct GamerProfile;
struct Score;
}  // namespace online

/// The platform's games service: who is signed in, their achievements and their scores.
/// While nobody is signed in, screens, scores and achievements go nowhere.
class GameEngineGameCenter : public GameEngineSingleton<GameEngineGameCenter> {
public:
    using OnText = std::function<void(const std::string&)>;

    struct GameEngineLeaderboardScore {
        int rank = 0;
        std::string userID;
        std::string userName = "???";  // until the names have arrived
        int score = 0;
    };

    static constexpr TemplateAttribute kTemplate{};

    static inline StaticEvent<> OnSubmitScoreFinished;  // after a failure too
    static inline StaticEvent<> OnLeaderboardScoresChanged;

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

    void SubmitScore(int score, const std::string& leaderboardID);
    /// By the board's index in the build configuration.
    void SubmitScore(int score, int leaderboardIndex);
    /// Starts afresh, and merges the three kinds of row as they arrive.
    void LoadLeaderboardScores(const std::string& leaderboardID, int amountTopScores, int amountFriends,
                               int amountPlayerCentered);
    /// By rank, one row for each player.
    const std::vector<GameEngineLeaderboardScore>& GetLeaderboardScores() const { return leaderboardScores; }

    // The service's own screens.
    void ShowLeaderboard(const std::string& leaderboardID);
    void ShowLeaderboards();
    void ShowAchievements();

private:
    struct Lifetime : Tracked {};

    void OnStart() override;
    void OnLeaderboardScoresLoaded(const std::vector<online::Score>& scores);
    void OnUsersLoaded(const std::vector<online::GamerProfile>& profiles);
    GameEngineLeaderboardScore* FindRow(const std::string& userID);

    std::vector<GameEngineLeaderboardScore> leaderboardScores;
    std::optional<Lifetime> currentLoad;  // its answers are bound to it, so a newer load drops them
};

}  // namespace fw
