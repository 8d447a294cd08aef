/*
 * Handles the friends list and the reset time of leaderboards through the online client. Most
 * requests are passed on with little change, but two have a fallback: the friends list may log in
 * with Facebook again and retry, and adding a friend tries the same text first as a player ID and
 * then as an e-mail address.
 */
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/player_account.h"

namespace fw {

void GameEnginePlayerAccountPlayFab::GetLeaderboardResetTime(const std::string& statistic,
                                                             OnResult<std::optional<DateTime>> result, OnError error) {
    // Only the reset time is wanted, so a single entry is requested and the entries are ignored.
    auto onBoard = [result](const online::Leaderboard& board) { CallIfSet(result, board.nextReset); };
    Client().GetLeaderboard(statistic, 1, onBoard, ThenWarn("GetLeaderboardResetTime", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::GetFriendsList(OnResult<std::vector<online::FriendInfo>> result, OnError error,
                                                    bool reauthenticate) {
    auto onFailure = [this, result, error, reauthenticate](const BackendError& failure) {
        const bool needsSocialLogin =
            failure.Error == online::errors::kSocialLoginFailed && userProfile->IsFacebookAccount();
        if (!reauthenticate || !needsSocialLogin) return ThenWarn("GetFriendsList", error)(failure);
        // The retry passes false for `reauthenticate`, so there is at most one new login per call.
        // If that login fails, the caller receives the original friends list failure, not the
        // login's.
        PlayerAccount::Instance()->LoginWithFacebook(
            [this, result, error](const auto&) { GetFriendsList(result, error, false); },
            [error, failure](const auto&) { ThenWarn("GetFriendsList(FacebookAuthenticate)", error)(failure); });
    };
    Client().GetFriendsList(true, result, onFailure);
}

void GameEnginePlayerAccountPlayFab::AddFriend(const std::string& match, OnDone result, OnError error) {
    if (match.empty())
        return CallIfSet(error, GeneratePlayfabError("Please enter a player ID or an e-mail address",
                                                     online::errors::kBadParameters));

    // Any failure of the ID lookup leads here. If the e-mail attempt fails too, the callback gets
    // that second failure, while the message shown is about the first.
    auto tryAsEmail = [match, result, error](const BackendError& idFailure) {
        Client().AddFriend(online::FriendKey::Email, match, result, [error, idFailure](const BackendError& failure) {
            CallIfSet(error, failure);
            ShowErrorMessage("AddFriend", idFailure);
        });
    };
    Client().AddFriend(online::FriendKey::PlayerId, match, result, tryAsEmail);
}

void GameEnginePlayerAccountPlayFab::RemoveFriend(const std::string& playerID, OnDone result, OnError error) {
    Client().RemoveFriend(playerID, std::move(result), ThenWarn("RemoveFriend", std::move(error)));
}

}  // namespace fw
