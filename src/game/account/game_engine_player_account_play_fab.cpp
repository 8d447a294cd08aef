/*
 * Sends the account layer's requests to the backend client and writes the answers into player
 * profiles. The main path runs from UpdateAccountInfo to ReceivedAccountInfo, which fills a
 * profile and, for the local user, goes on to AnnounceLocalAccount to send corrections back to the
 * server and tell PlayerAccount what changed. Failures pass through WarnThen or ThenWarn, which
 * pair a log entry with the caller's handler. Methods that use userProfile need OnCreate to have
 * run first.
 */
#include "game/account/game_engine_player_account_play_fab.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/items/game_profile.h"
#include "game/services/engagement/game_engine_game_center.h"

namespace fw {

void GameEnginePlayerAccountPlayFab::OnCreate() {
    // The pointer is shared with PlayerAccount, so a name or user data value written here shows up
    // in the account without copying.
    userProfile = PlayerAccount::Instance()->userProfile;
}

bool GameEnginePlayerAccountPlayFab::IsUserLoggedIn() const {
    // A session alone is not enough: the profile must also hold a player id, which
    // ReceivedAccountInfo stores with the account info. ErrorIfNotLoggedIn is looser and asks only
    // for the session.
    return !userProfile->userAccountInfo.playerId.empty() && Client().IsLoggedIn();
}

BackendError GameEnginePlayerAccountPlayFab::GeneratePlayfabError(std::string message, int code) {
    return {.Error = code, .ErrorMessage = std::move(message)};
}

void GameEnginePlayerAccountPlayFab::ShowErrorMessage(std::string_view label, const BackendError& error) {
    LogWarning("{}: {}", label, error.ErrorMessage);
}

GameEnginePlayerAccountPlayFab::OnError GameEnginePlayerAccountPlayFab::WarnThen(std::string label, OnError error) {
    // Label and handler are captured by value because the failure usually arrives long after the
    // method that built this callback has returned.
    return [label, error](const BackendError& failure) {
        ShowErrorMessage(label, failure);
        CallIfSet(error, failure);
    };
}

GameEnginePlayerAccountPlayFab::OnError GameEnginePlayerAccountPlayFab::ThenWarn(std::string label, OnError error) {
    return [label, error](const BackendError& failure) {
        CallIfSet(error, failure);
        ShowErrorMessage(label, failure);
    };
}

// Returns true when the operation must stop. By then `error` has already been called,
// synchronously, so the caller should just return and not report again.
bool GameEnginePlayerAccountPlayFab::ErrorIfNotLoggedIn(std::string_view operation, const OnError& error) {
    if (Client().IsLoggedIn()) return false;
    ThenWarn(std::string(operation),
             error)(GeneratePlayfabError("No user logged in", online::errors::kNotAuthenticated));
    return true;
}

void GameEnginePlayerAccountPlayFab::UpdateAccountInfo(ProfilePtr profile, OnDone result, OnError error) {
    // Capturing the shared pointer keeps the profile alive until the answer comes. `result` runs
    // after the profile has been filled, so it can read the new values.
    auto onInfo = [this, profile, result](const online::CombinedInfo& payload) {
        ReceivedAccountInfo(*profile, payload);
        CallIfSet(result);
    };
    Client().GetCombinedInfo(profile->userPlayerAccountID, online::InfoSections::All(), onInfo,
                             WarnThen("UpdateAccountInfo", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::ReceivedAccountInfo(PlayerAccountProfile& profile,
                                                         const online::CombinedInfo& payload) {
    // The records up to the inventory are replaced whole, while user data below is merged key by
    // key: a key absent from the payload keeps its old local value.
    profile.userAccountInfo = payload.accountInfo;
    profile.userVirtualCurrency = payload.balances;
    profile.userVirtualCurrencyRechargeTimes = payload.rechargeTimes;
    profile.userInventory = payload.inventory;
    profile.MergeStatistics(payload.statistics);
    for (const auto& [key, record] : payload.userData) {
        profile.userData[key] = record.value;
        // The country code is kept in upper case, so a location of "de" gives "DE", while userData
        // keeps the text as received.
        if (key == player_data::kLocation) profile.userCountryCode = ToUpper(record.value);
    }
    // Needs the account info assigned above, from which the name is picked, and must precede the
    // announcement, which compares this name with the server's.
    profile.userDisplayName = GetDisplayUserName(profile);
    if (profile.isLocalUser) AnnounceLocalAccount(profile);
}

void GameEnginePlayerAccountPlayFab::AnnounceLocalAccount(const PlayerAccountProfile& profile) {
    PlayerAccount& account = *PlayerAccount::Instance();
    account.OnTitleDataReceived();

    // The chosen name can differ from the server's because GetDisplayUserName prefers other
    // sources. With a social name "Ann Lee" and a server name "Ann", "Ann Lee" is sent.
    if (profile.userAccountInfo.displayName != profile.userDisplayName) SetUserDisplayName(profile.userDisplayName);
    if (account.GetPlayerData(player_data::kFacebookID) != profile.FacebookID()) SetUserFacebookID(profile);
    account.SetLocalUserAvatarURL();
    account.UpdateLocalUserAvatar();
    if (profile.IsFacebookAccount()) account.UpdateFacebook();

    // The profile is completely filled by now, so code that reacts to these calls reads the new
    // inventory, balances and account info.
    account.OnUserInventoryChanged();
    account.OnVirtualCurrencyChanged();
    account.OnAccountInfoUpdated();
    account.GetNotifications();
}

std::string GameEnginePlayerAccountPlayFab::GetDisplayUserName(const PlayerAccountProfile& profile) const {
    const online::AccountInfo& info = profile.userAccountInfo;
    const bool usesGameServices = profile.IsGooglePlayAccount() || profile.IsGameCenterAccount();
    const std::string gamerName =
        usesGameServices ? GameEngineGameCenter::Instance()->GetLocalPlayerName().value_or("") : "";
    // The first name that is not empty wins. With no social name, a gamer name "Rex" and a display
    // name "Player1", the result is "Rex"; if all are empty, a guest name is made from the player
    // id.
    for (const std::string& name : {info.socialFullName, gamerName, info.displayName, info.userName, autoPlayClientID})
        if (!name.empty()) return name;
    return GuestName(info.playerId);
}

void GameEnginePlayerAccountPlayFab::SetUserDisplayName(const std::string& displayName, OnResult<std::string> result,
                                                        OnError error) {
    // Renaming takes two requests: a cloud script judges the name, and only then is the display
    // name updated.
    auto onVerified = [this, displayName, result, error](const Json& answer) {
        const Json* verdict = FindMember(answer, "DisplayName");
        // An answer without a "DisplayName" member lets the requested name stand. If "Bob" was
        // asked for and the script answers "Bob1", then "Bob1" is sent, stored and passed to
        // `result`.
        const std::string name = verdict ? TextForm(*verdict) : displayName;
        if (name != displayName) LogWarning("SetUserDisplayName: '{}' forced to '{}'", displayName, name);

        // The local name changes only once the backend has accepted the update, so a failure at
        // either step leaves the old one in place.
        auto onUpdated = [this, name, result] {
            userProfile->userDisplayName = name;
            CallIfSet(result, name);
        };
        Client().UpdateDisplayName(name, onUpdated, WarnThen("SetUserDisplayName", error));
    };
    PlayerAccount::Instance()->ExecuteCloudScript(
        "VerifyUserDisplayName", {{"DisplayName", displayName}}, onVerified,
        [error](const GameEnginePlayerAccountError& failure) { CallIfSet(error, failure.playFabError.value()); });
}

void GameEnginePlayerAccountPlayFab::SetUserFacebookID(const PlayerAccountProfile& profile) {
    // Does nothing for other kinds of account, so AnnounceLocalAccount can call it on any mismatch
    // of ids.
    if (profile.IsFacebookAccount())
        UpdateUserData({{player_data::kFacebookID, *profile.FacebookID()}}, online::DataPermission::Public);
}

void GameEnginePlayerAccountPlayFab::GetUserData(std::vector<std::string> keys, OnResult<online::UserData> result,
                                                 OnError error) {
    Client().GetUserData(std::move(keys), std::move(result), WarnThen("GetUserData", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::GetUserReadOnlyData(std::vector<std::string> keys,
                                                         OnResult<online::UserData> result, OnError error) {
    Client().GetUserReadOnlyData(std::move(keys), std::move(result), WarnThen("GetUserReadOnlyData", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::UpdateUserData(const online::TextMap& updates, online::DataPermission permission) {
    for (const auto& [key, value] : updates) userProfile->userData[key] = value;
    // No caller's handler is wrapped here, so a failure ends in the log.
    Client().UpdateUserData(updates, permission, {}, WarnThen("UpdateUserData", {}));
}

void GameEnginePlayerAccountPlayFab::GetTitleData(OnResult<online::TextMap> result, OnError error) {
    Client().GetTitleData(std::move(result), WarnThen("GetTitleData", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::GetTitleNews(OnResult<std::vector<online::NewsItem>> result, OnError error) {
    constexpr int kMostNewsItems = 100;
    Client().GetTitleNews(kMostNewsItems, std::move(result), ThenWarn("GetTitleNews", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::WritePlayerEvent(const std::string& eventName, Json body) {
    // Without a login the event is dropped silently.
    if (IsUserLoggedIn()) Client().WritePlayerEvent(eventName, std::move(body), {}, {});
}

void GameEnginePlayerAccountPlayFab::ExecuteCloudScript(const std::string& functionName, Json arguments,
                                                        OnResult<online::ScriptResult> result, OnError error) {
    // Without a session the handler has been called already and no request is built.
    if (ErrorIfNotLoggedIn("ExecuteCloudScript", error)) return;
    online::ScriptRequest request{
        .name = functionName,
        .arguments = PlayerAccount::Instance()->ExecuteCloudScriptBuildArguments(std::move(arguments)),
        .recordEvent = true,
        .latestRevision = GameProfile::Instance()->isDebugBuild,
    };
    // The caller's handler runs before the failure is logged, unlike the data requests that use
    // WarnThen.
    Client().RunScript(std::move(request), std::move(result), ThenWarn("ExecuteCloudScript", std::move(error)));
}

}  // namespace fw
