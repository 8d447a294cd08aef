/*
 * Logs the player in by device, user name, Facebook or Google Play and brings every route to the
 * same sequence. PerformPlayerLogin resets the profile and runs the PlayerLogin script;
 * CompletePlayerLogin then loads title data and account info, checks the game version and starts
 * the maintenance rounds. Only when those end is the login announced and the caller's callback
 * run. Failures before that point go through FailingLogin, which announces the failed login before
 * it tells the caller.
 */
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/account/version_bounds.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_extensions.h"
#include "game/items/game_profile.h"
#include "game/services/engagement/game_engine_game_center.h"
#include "game/services/engagement/game_engine_push_notification.h"

namespace fw {
namespace {

const std::string& TitleID() {
    return GameEngine::buildConfiguration().titleID;
}

}  // namespace

void GameEnginePlayerAccountPlayFab::InvalidatePlayfabSession() {
    Client().ForgetLogin();
}

// A false return means the failure has already been reported through FailingLogin, so callers just
// return without calling `error` again.
bool GameEnginePlayerAccountPlayFab::PrepareLogin(const OnError& error) {
    if (!GameProfile::Instance()->simulateOfflineMode) return true;
    FailingLogin(error)(GeneratePlayfabError("Offline simulation active", online::errors::kNone));
    return false;
}

void GameEnginePlayerAccountPlayFab::OnLoginError(const BackendError& failure) {
    ShowErrorMessage("OnLoginError", failure);
    // The account hears of the failure through the same call that announces a successful login, so
    // its listeners need only one entry point.
    PlayerAccount::Instance()->OnPlayerLogin(GameEnginePlayerAccountLoginResult(failure));
}

GameEnginePlayerAccountPlayFab::OnError GameEnginePlayerAccountPlayFab::FailingLogin(OnError error) {
    return [error](const BackendError& failure) {
        OnLoginError(failure);
        CallIfSet(error, failure);
    };
}

// Wraps the success path of logins that do not use the device ID. The device is linked as well, so
// that a later Login by device can reach the same account.
GameEnginePlayerAccountPlayFab::OnLogin GameEnginePlayerAccountPlayFab::ContinuingOnThisDevice(OnLogin result,
                                                                                               OnError error) {
    return [this, result, error](const online::LoginResult& login) {
        PerformPlayerLogin(login, result, error);
        AddDeviceID();
    };
}

void GameEnginePlayerAccountPlayFab::Login(OnLogin result, OnError error) {
    if (!PrepareLogin(error)) return;
    auto onLogin = [this, result, error](const online::LoginResult& login) {
        PerformPlayerLogin(login, result, error);
    };
    Client().LoginWithDevice(TitleID(), GetPlatform().DeviceId(), true, onLogin, FailingLogin(error));
}

void GameEnginePlayerAccountPlayFab::LoginWithTarvelleID(const std::string& userName, const std::string& password,
                                                         OnLogin result, OnError error) {
    if (!PrepareLogin(error)) return;
    Client().LoginWithUserName(TitleID(), userName, password, ContinuingOnThisDevice(result, error),
                               FailingLogin(error));
}

void GameEnginePlayerAccountPlayFab::LoginWithFacebook(const std::string& accessToken, bool createAccount,
                                                       OnLogin result, OnError error) {
    if (!PrepareLogin(error)) return;
    auto onFailure = [this, accessToken, createAccount, result, error](const BackendError& failure) {
        // Only a missing account leads to linking, and only if the caller allowed it. Any other
        // failure ends the login.
        if (!createAccount || failure.Error != online::errors::kAccountNotFound) return FailingLogin(error)(failure);
        LinkFacebookAccount(accessToken, result, error);
    };
    Client().LoginWithSocial(TitleID(), accessToken, ContinuingOnThisDevice(result, error), onFailure);
}

void GameEnginePlayerAccountPlayFab::LinkFacebookAccount(const std::string& accessToken, OnLogin result,
                                                         OnError error) {
    LogInfo("GameEnginePlayerAccount: Trying to link with Facebook Account...");
    auto onLinked = [this, accessToken, result, error] {
        LogInfo("GameEnginePlayerAccount: Linked Facebook account");
        AddDeviceID();
        // Linking alone does not log in, so the login is repeated. It passes false for
        // `createAccount`: if the account is still not found, the attempt ends in an error and
        // does not link again in a loop.
        LoginWithFacebook(accessToken, false, result, error);
    };
    Client().LinkSocial(accessToken, onLinked, FailingLogin(error));
}

// Failure to get a code is turned into a failed login here, so `onCode` runs only with a code and
// callers need no error path of their own.
void GameEnginePlayerAccountPlayFab::WithGooglePlayCode(OnResult<std::string> onCode, OnError error) {
    GameEngineGameCenter::Instance()->GetGooglePlayAccessToken(std::move(onCode), [error](const std::string& reason) {
        FailingLogin(error)(GeneratePlayfabError(reason, online::errors::kGameServicesFailed));
    });
}

void GameEnginePlayerAccountPlayFab::LoginWithGooglePlay(bool createAccount, OnLogin result, OnError error) {
    if (!PrepareLogin(error)) return;
    auto onFailure = [this, createAccount, result, error](const BackendError& failure) {
        if (!createAccount || failure.Error != online::errors::kAccountNotFound) return FailingLogin(error)(failure);
        LogInfo("GameEnginePlayerAccount: Google Play account not found. Linking...");
        // The code just used is not handed on; linking and the login after it each ask for their
        // own.
        LinkGooglePlayAccount(result, error);
    };
    auto onCode = [onLogin = ContinuingOnThisDevice(result, error), onFailure](const std::string& code) {
        Client().LoginWithGameServices(TitleID(), code, onLogin, onFailure);
    };
    WithGooglePlayCode(onCode, error);
}

void GameEnginePlayerAccountPlayFab::LinkGooglePlayAccount(OnLogin result, OnError error) {
    LogInfo("GameEnginePlayerAccount: Trying to link with Google Play Account...");
    auto onLinked = [this, result, error] {
        LogInfo("GameEnginePlayerAccount: Link Google Play account");
        AddDeviceID();
        // False for `createAccount` stops a second round of linking, as in the Facebook route.
        LoginWithGooglePlay(false, result, error);
    };
    auto onCode = [onLinked, error](const std::string& code) {
        Client().LinkGameServices(code, onLinked, FailingLogin(error));
    };
    WithGooglePlayCode(onCode, error);
}

void GameEnginePlayerAccountPlayFab::AddDeviceID() {
    // Both callbacks are empty: the login does not depend on the device link, and its outcome is
    // ignored.
    Client().LinkDevice(GetPlatform().DeviceId(), {}, {});
}

void GameEnginePlayerAccountPlayFab::UnlinkDeviceID(OnLogin result, OnError error) {
    // Once the device is detached, a device login starts over. Its failures are reported by Login
    // itself; the handler below covers only the unlinking.
    auto onUnlinked = [this, result, error] { Login(result, error); };
    Client().UnlinkDevice(GetPlatform().DeviceId(), onUnlinked, WarnThen("UnlinkDeviceID", error));
}

void GameEnginePlayerAccountPlayFab::AddTarvelleID(const std::string& userName, const std::string& password,
                                                   const std::string& mail, OnDone result, OnError error) {
    LogInfo("GameEnginePlayerAccount:Add Tarvelle ID...");
    auto onAdded = [this, userName, result] {
        LogInfo("GameEnginePlayerAccount: tarvelle ID added");
        userProfile->userDisplayName = userName;
        // Takes any argument so that it can serve as both the success and the failure callback.
        // The user name has been added by then, so a display name that cannot be set does not turn
        // the whole operation into a failure.
        const auto finish = [this, result](const auto&) {
            UpdateAccountInfo(userProfile);
            CallIfSet(result);
        };
        SetUserDisplayName(userName, finish, finish);
    };
    Client().AddUserName(userName, password, mail, onAdded, WarnThen("AddTarvelleID", std::move(error)));
}

void GameEnginePlayerAccountPlayFab::SendRecoveryMail(const std::string& mail, OnDone result, OnError error) {
    Client().SendRecoveryMail(TitleID(), mail, std::move(result),
                              WarnThen("SendRecoveryMail (" + mail + ")", std::move(error)));
}

// Expects a login the service has already accepted. From here the script, the account info and the
// maintenance follow one another through callbacks, and `result` is held back until the last of
// them is done.
void GameEnginePlayerAccountPlayFab::PerformPlayerLogin(const online::LoginResult& login, OnLogin result,
                                                        OnError error) {
    PlayerAccount& account = *PlayerAccount::Instance();
    account.invalidSession = false;
    userProfile->userPlayerAccountID = login.playerId;
    userProfile->Reset();
    account.GetTitleNews();

    Json arguments = {{"DeviceModel", GetPlatform().DeviceModel()},
                      {"OS", GetPlatform().OperatingSystem()},
                      {"LoginReason", std::exchange(loginReason, "Manual relogin")}};
    auto onAccepted = [this, login, result, error](const Json&) {
        GameEnginePushNotification::Instance()->RelinkPlayerAccount();
        CompletePlayerLogin([login, result] { CallIfSet(result, login); }, error);
    };
    account.ExecuteCloudScript(
        "PlayerLogin", std::move(arguments), onAccepted,
        [error](const GameEnginePlayerAccountError& failure) { FailingLogin(error)(failure.playFabError.value()); });
}

void GameEnginePlayerAccountPlayFab::CompletePlayerLogin(OnDone onLoggedIn, OnError error) {
    auto onInfo = [this, onLoggedIn, error](const online::CombinedInfo& info) {
        // The order matters: the version check reads its bounds from the title data accepted here,
        // and UpdateCatalog takes the list of stores from it. Either refusal ends the login before
        // the catalogue is requested or the account info applied.
        if (const auto refusal = AcceptTitleData(info.titleData)) return FailingLogin(error)(*refusal);
        if (const auto refusal = CheckGameVersion()) return FailingLogin(error)(*refusal);
        // Only started here; the login goes on without waiting for the catalogue.
        PlayerAccount::Instance()->UpdateCatalog();
        ReceivedAccountInfo(*userProfile, info);
        PlayerMaintenance(0, onLoggedIn);
    };
    Client().GetCombinedInfo(userProfile->userPlayerAccountID, online::InfoSections::All(), onInfo,
                             FailingLogin(error));
}

std::optional<BackendError> GameEnginePlayerAccountPlayFab::AcceptTitleData(const online::TextMap& sections) {
    try {
        PlayerAccount::Instance()->TitleDataReceived(sections);
        return std::nullopt;
    } catch (const JsonDecodeError& fault) {
        // Title data that cannot be decoded becomes an ordinary login failure, so the exception
        // does not escape into the client's callback.
        return GeneratePlayfabError(std::string("Invalid title data: ") + fault.what(), online::errors::kBadParameters);
    }
}

std::optional<BackendError> GameEnginePlayerAccountPlayFab::CheckGameVersion() {
    using Entry = GameEnginePlayerAccountTitleDataVersion::Entry;
    PlayerAccount& account = *PlayerAccount::Instance();
    const GameEnginePlayerAccountTitleDataVersion& bounds = account.titleData->Version;
    // The last entry meant for this build wins: if a general entry and a later platform entry both
    // match, the later one counts. With no match the bound is kNoVersionBound.
    const std::string minimum = Entry::GetValue(bounds.MinimumRequiredGameVersion, PlayerAccount::kNoVersionBound);
    // Set before the minimum is checked, so the recommended version is known even when the login
    // is refused.
    account.recommendedGameVersion = Entry::GetValue(bounds.RecommendedGameVersion, PlayerAccount::kNoVersionBound);

    account.invalidGameVersion = IsGameOlderThan(minimum);
    if (!account.invalidGameVersion) return std::nullopt;
    // Written only on refusal; after a successful check it keeps its former value.
    account.requiredGameVersion = minimum;
    LogWarning("GameEnginePlayerAccountPlayfab: Local version {} lower than minimum version {}",
               GameEngine::buildConfiguration().gameVersion, minimum);
    return GeneratePlayfabError("Invalid game version", online::errors::kInvalidGameVersion);
}

// Runs the PlayerMaintenance script in rounds, with count 0, 1, 2 and so on, for as long as the
// answer has "Again" set to true. A missing "Again" ends the rounds, and so does an error. The
// script therefore decides how many rounds there are.
void GameEnginePlayerAccountPlayFab::PlayerMaintenance(int count, OnDone onLoggedIn) {
    // The player is in by now, so a failure ends the maintenance and not the login.
    const auto finish = [onLoggedIn] {
        PlayerAccount::Instance()->OnPlayerLogin({});
        NetworkManager::Instance()->PlayerAccountChanged();
        // Called without a check for an empty function, so `onLoggedIn` must be set.
        // PerformPlayerLogin ensures this by wrapping the caller's optional callback in a lambda.
        onLoggedIn();
    };
    auto onAnswer = [this, count, onLoggedIn, finish](const Json& answer) {
        if (GameEngineDictionaryExtensions::TryGetValue<bool>(answer, "Again").value_or(false))
            PlayerMaintenance(count + 1, onLoggedIn);
        else
            finish();
    };
    PlayerAccount::Instance()->ExecuteCloudScript("PlayerMaintenance", {{"Count", count}}, onAnswer,
                                                  [finish](const auto&) { finish(); });
}

}  // namespace fw
