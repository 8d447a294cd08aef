/*
 * Forwards friend, invitation and event history requests to the backend adapter, the social login
 * service or a cloud script. Apart from the Facebook invitation, each method asks
 * ErrorOnInvalidState first and sends nothing when that returns true. The friends list is the one
 * answer reshaped here; the others go to the caller's callbacks as they come.
 */
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "online/social_login.h"

namespace fw {

void GameEnginePlayerAccount::GetFriendsList(OnResult<GameEnginePlayerAccountFriendsListResults> result,
                                             OnError error) {
    if (ErrorOnInvalidState(error)) return;
    // Captures the caller's callback and not the account, so handling the answer needs no account
    // state.
    auto onFriends = [result](const std::vector<online::FriendInfo>& friends) {
        GameEnginePlayerAccountFriendsListResults list;
        // A friend without a name gets one made from the id: "42" is listed as "Guest_42".
        for (const auto& [id, name, socialId] : friends)
            list.entries.push_back({id, name.empty() ? GuestName(id) : name, socialId});
        CallIfSet(result, list);
    };
    Adapter().GetFriendsList(onFriends, Formatting(std::move(error)), true);
}

void GameEnginePlayerAccount::AddFriend(const std::string& match, OnDone result, OnBackendError error) {
    // The error callback is moved only after the check, which may still have to call it.
    if (!ErrorOnInvalidState(error)) Adapter().AddFriend(match, std::move(result), std::move(error));
}

void GameEnginePlayerAccount::RemoveFriend(const std::string& playerID, OnDone result, OnBackendError error) {
    if (!ErrorOnInvalidState(error)) Adapter().RemoveFriend(playerID, std::move(result), std::move(error));
}

void GameEnginePlayerAccount::InviteFacebookFriends() {
    const GameEngineBuildConfiguration& build = GameEngine::buildConfiguration();
    Service<online::SocialLogin>().InviteToApp(build.facebookInviteURL, build.facebookInvitePreviewURL);
}

void GameEnginePlayerAccount::GetEventHistory(const std::string& eventID,
                                              OnResult<GameEnginePlayerAccountGetHistoryResult> result, OnError error) {
    if (ErrorOnInvalidState(error)) return;
    ExecuteCloudScript<GameEnginePlayerAccountGetHistoryResult>("GetEventHistory", {{"Event", eventID}},
                                                                std::move(result), std::move(error));
}

}  // namespace fw
