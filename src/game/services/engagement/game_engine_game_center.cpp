/*
 * Passes sign-in, achievements, scores and the service's own screens on to the online games
 * service. The overloads that take an index look up an id in the build configuration and then call
 * their string twins. Loading a leaderboard is the one flow with state here: up to three score
 * queries feed OnLeaderboardScoresLoaded, which merges the rows and asks for the players' names,
 * and OnUsersLoaded then fills those in. Listeners are told after each answer, so they see the
 * table grow step by step.
 */
#include "game/services/engagement/game_engine_game_center.h"

#include <algorithm>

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

/// Empty for an index that the build configuration does not cover.
std::string ConfiguredId(const std::vector<std::string>& ids, int index) {
    // std::ssize is signed, so the comparison stays a signed one. With three ids, index 2 gives
    // the last, while 3 and -1 give the empty string.
    return index >= 0 && index < std::ssize(ids) ? ids[size_t(index)] : "";
}

}  // namespace

void GameEngineGameCenter::OnStart() {
    Provider().Activate({"profile"});
}

void GameEngineGameCenter::Authenticate(std::function<void()> authenticateSuccess, OnText authenticateFailed) {
    // The answer is a plain bool, so every failed sign-in reaches the caller with the same text,
    // whatever its cause.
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
    // Signed out, the error callback runs before this method returns and nothing is requested.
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
    const std::string id = ConfiguredId(GameEngine::buildConfiguration().achievements, achievementId);
    // An index out of range and an id left blank in the configuration both end here.
    if (id.empty())
        return LogWarning("GameEngineGameCenter: Can't unlock achievement index {}, not set", achievementId);
    UnlockAchievement(id);
}

void GameEngineGameCenter::SubmitScore(int score, const std::string& leaderboardID) {
    // The result is ignored, so the event means "answered", not "accepted". Signed out, nothing is
    // sent and the event is not raised.
    if (IsAuthenticated()) Provider().ReportScore(score, leaderboardID, [](bool) { OnSubmitScoreFinished.Raise(); });
}

void GameEngineGameCenter::SubmitScore(int score, int leaderboardIndex) {
    const std::string id = ConfiguredId(GameEngine::buildConfiguration().leaderboards, leaderboardIndex);
    if (id.empty())
        return LogWarning("GameEngineGameCenter: Can't submit to leaderboard index {}, not set", leaderboardIndex);
    SubmitScore(score, id);
}

void GameEngineGameCenter::LoadLeaderboardScores(const std::string& leaderboardID, int amountTopScores,
                                                 int amountFriends, int amountPlayerCentered) {
    using online::ScoreCollection, online::ScoreStart;
    LogInfo("### LoadLeaderboardScores : {}", leaderboardID);
    // The old rows go at once, but listeners are not told until the first answer comes in.
    leaderboardScores.clear();
    // Replacing currentLoad has to come before binding, as the handlers belong to the new load.
    // One handler serves all the queries, which may be answered in any order.
    const auto merge = currentLoad.emplace().Bind([this](const auto& scores) { OnLeaderboardScoresLoaded(scores); });

    const online::ScoreQuery queries[] = {
        {leaderboardID, ScoreStart::PlayerCentered, amountPlayerCentered, ScoreCollection::Public},
        {leaderboardID, ScoreStart::TopScores, amountTopScores, ScoreCollection::Public},
        {leaderboardID, ScoreStart::TopScores, amountFriends, ScoreCollection::Social}};
    // A count of zero or less leaves that query out: amounts of 10 top, 0 friends and 5 centered
    // rows send two queries.
    for (const online::ScoreQuery& query : queries)
        if (query.rowCount > 0) Provider().LoadScores(query, merge);
}

void GameEngineGameCenter::OnLeaderboardScoresLoaded(const std::vector<online::Score>& scores) {
    std::vector<std::string> newUsers;
    for (const online::Score& score : scores) {
        // The first row to arrive for a player stays. If the top scores brought ranks 1 to 3 and
        // the centered rows bring 3 to 5, only 4 and 5 are added, and only their names are
        // requested.
        if (!FindRow(score.userId)) {
            leaderboardScores.push_back({.rank = score.rank, .userID = score.userId, .score = int(score.value)});
            newUsers.push_back(score.userId);
        }
        LogInfo("### OnLeaderboardScoresLoaded : {}. {} = {}", score.rank, score.userId, score.value);
    }
    if (!scores.empty()) {
        std::ranges::stable_sort(leaderboardScores, {}, &GameEngineLeaderboardScore::rank);
        // Bound to the same load as the scores, so names for an earlier board cannot reach the
        // rows of a newer one.
        Provider().LoadUsers(newUsers, currentLoad->Bind([this](const auto& profiles) { OnUsersLoaded(profiles); }));
    }
    OnLeaderboardScoresChanged.Raise();
}

void GameEngineGameCenter::OnUsersLoaded(const std::vector<online::GamerProfile>& profiles) {
    for (const online::GamerProfile& profile : profiles) {
        GameEngineLeaderboardScore* row = FindRow(profile.userId);
        // A profile without a row is passed over; a row without a profile keeps its placeholder
        // name.
        if (!row) continue;
        row->userName = profile.userName;
        LogInfo("### OnUsersLoaded : {} => {}", profile.userId, profile.userName);
    }
    OnLeaderboardScoresChanged.Raise();
}

// The pointer goes straight into the vector, so it holds only until rows are added, sorted or
// cleared.
GameEngineGameCenter::GameEngineLeaderboardScore* GameEngineGameCenter::FindRow(const std::string& userID) {
    const auto row = std::ranges::find(leaderboardScores, userID, &GameEngineLeaderboardScore::userID);
    return row == leaderboardScores.end() ? nullptr : &*row;
}

void GameEngineGameCenter::ShowLeaderboard(const std::string& leaderboardID) {
    if (IsAuthenticated()) Provider().ShowLeaderboard(leaderboardID);
}

void GameEngineGameCenter::ShowLeaderboards() {
    if (IsAuthenticated()) Provider().ShowLeaderboards();
}

void GameEngineGameCenter::ShowAchievements() {
    if (IsAuthenticated()) Provider().ShowAchievements();
}

}  // namespace fw
