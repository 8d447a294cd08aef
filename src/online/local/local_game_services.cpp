/*
 * Plays a game service in memory for a single identity. SignIn settles its outcome in a posted
 * step, and until that has run the other calls still see the old sign-in state. Being signed in
 * decides whether codes are given out and whether scores and progress are kept, while loading
 * scores and users does not ask for it. Requests with a callback answer through a post or
 * AnswerLater.
 */
#include "online/local/local_game_services.h"

#include <algorithm>

#include "engine/core/log.h"
#include "online/local/answer_later.h"
#include "online/local/server/credential.h"
#include "online/local/server/secrets.h"

namespace fw::online {

void LocalGameServices::Activate(const std::vector<std::string>& scopes) {
    activeScopes = scopes;
}

void LocalGameServices::SignIn(std::function<void(bool success)> onFinished) {
    Runtime::Current().Post([this, onFinished] {
        // Reads cancelsLogin when the post runs, so a change made after the call still counts. A
        // cancelled attempt also ends an earlier sign-in.
        isSignedIn = !identity.cancelsLogin;
        if (onFinished) onFinished(isSignedIn);
    });
}

void LocalGameServices::GetServerAuthCode(std::function<void(AuthCodeStatus, const std::string& code)> onCode) {
    // Being signed out outweighs the configured status. Only Success carries a code, made from the
    // identity's lasting secret and a new one for each code.
    const AuthCodeStatus status = isSignedIn ? authCodeStatus : AuthCodeStatus::NotSignedIn;
    const std::string code =
        status == AuthCodeStatus::Success ? Credential{identity.Secret(), NewSecret(), identity.name}.Token() : "";
    AnswerLater(onCode, status, code);
}

void LocalGameServices::ReportScore(int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool success)> onFinished) {
    if (isSignedIn) {
        // try_emplace stores the score only for a user's first report, so a first score of -5
        // stays -5 and is not lifted to 0. After that the higher one wins: 30, then 20, leaves 30.
        int64_t& best = bestScores[leaderboardId].try_emplace(identity.PublicId(), score).first->second;
        best = std::max(best, score);
    }
    AnswerLater(onFinished, isSignedIn);
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent) {
    // Progress never falls: 40 and then 25 leaves 40. A new achievement starts from 0.
    if (isSignedIn) achievementProgress[achievementId] = std::max(achievementProgress[achievementId], percent);
}

void LocalGameServices::LoadScores(const ScoreQuery& query, std::function<void(const std::vector<Score>&)> onLoaded) {
    std::vector<Score> all;
    for (const auto& [userId, value] : bestScores[query.leaderboardId]) all.push_back({0, userId, value});
    // Equal scores keep the map's order, by user id, and still get ranks of their own: 50, 50, 30
    // become 1, 2, 3.
    std::ranges::stable_sort(all, std::greater(), &Score::value);
    for (int rank = 0; Score & score : all) score.rank = ++rank;

    const int count = std::clamp(query.rowCount, 0, int(all.size()));
    int first = 0;
    if (query.start == ScoreStart::PlayerCentered) {
        const int own = int(std::ranges::find(all, identity.PublicId(), &Score::userId) - all.begin());
        // Puts the player mid-window and shifts it to stay inside the list. With 10 scores, 5 rows
        // and the player at index 8, 8 - 2 = 6 is cut to 5, which gives ranks 6 to 10. A player
        // without a score counts as past the end and gets the last rows.
        first = std::clamp(own - count / 2, 0, int(all.size()) - count);
    }
    AnswerLater(onLoaded, std::vector(all.begin() + first, all.begin() + first + count));
}

void LocalGameServices::LoadUsers(const std::vector<std::string>& userIds,
                                  std::function<void(const std::vector<GamerProfile>&)> onLoaded) {
    std::vector<GamerProfile> profiles;
    // Unknown ids are left out, so the answer can be shorter than the question.
    for (const std::string& userId : userIds) {
        if (userId == identity.PublicId()) profiles.push_back({userId, identity.name});
        if (otherUsers.contains(userId)) profiles.push_back({userId, otherUsers[userId]});
    }
    AnswerLater(onLoaded, profiles);
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    Show("leaderboard " + leaderboardId);
}

void LocalGameServices::ShowLeaderboards() {
    Show("leaderboards");
}

void LocalGameServices::ShowAchievements() {
    Show("achievements");
}

void LocalGameServices::Show(const std::string& screen) {
    LogInfo("LocalGameServices: asked to show {}", screen);
    shownScreens.push_back(screen);
}

}  // namespace fw::online
