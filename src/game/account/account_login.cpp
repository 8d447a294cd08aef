/*
 * Logs the player in by the supported routes, logs out, and decides when a running session needs a
 * new login. The backend logins started here share CompletingLogin, which updates the account and
 * reports offline spending before the caller hears of success. Facebook must be initialized and
 * activated before its own login, and only then can its access token be used for the backend
 * login. IsReLoginRequired gathers the reasons for a new login, while ReportRelogin reports just
 * the first until Login resets its flag.
 */
#include "engine/core/log.h"
#include "game/account/game_engine_player_account_play_fab.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/game_engine_menu.h"
#include "game/menu_framework/game_engine_menu_manager.h"
#include "game/services/analytics/game_engine_analytics.h"
#include "online/social_login.h"

namespace fw {
namespace {

online::SocialLogin& Social() {
    return Service<online::SocialLogin>();
}

}  // namespace

// Wraps the caller's callback so that different login routes end alike. The caller is called last
// and therefore finds the account already told of the login and the offline storage sync already
// started.
GameEnginePlayerAccount::OnResult<online::LoginResult> GameEnginePlayerAccount::CompletingLogin(OnLogin result) {
    return [this, result](const online::LoginResult& login) {
        GameEnginePlayerAccountLoginResult record;
        record.newPlayerAccount = login.newlyCreated;
        OnPlayerLoggedIn();
        SyncOfflineStorage();
        CallIfSet(result, record);
    };
}

void GameEnginePlayerAccount::Login(OnLogin result, OnError error) {
    InvalidateSession();
    // Lets ReportRelogin report again, since it stays silent after its first reason.
    reloginReasonReported = false;
    Adapter().Login(CompletingLogin(std::move(result)), Formatting(std::move(error)));
}

void GameEnginePlayerAccount::LoginWithTarvelleID(const std::string& userName, const std::string& password,
                                                  OnLogin result, OnError error) {
    // Empty fields fail here, before any request is made.
    if (userName.empty()) return FailLocally(error, "Please specify a username");
    if (password.empty()) return FailLocally(error, "No password provided");
    Adapter().LoginWithTarvelleID(userName, password, CompletingLogin(std::move(result)), Formatting(std::move(error)));
}

void GameEnginePlayerAccount::LoginWithGooglePlay(OnLogin result, OnError error) {
    LogInfo("GameEnginePlayerAccount: LoginWithGooglePlay...");
    Adapter().LoginWithGooglePlay(true, CompletingLogin(std::move(result)), Formatting(std::move(error)));
}

// Two steps have to succeed in turn: making Facebook ready, then the user's login with it. Both
// callbacks are copied into each step, because either step may be the one that fails.
void GameEnginePlayerAccount::LoginWithFacebook(OnLogin result, OnError error) {
    LogInfo("GameEnginePlayerAccount: LoginWithFacebook...");
    if (!GameEngine::buildConfiguration().isFacebookSDKSupported())
        return FailLocally(error, "Facebook SDK not supported on this platform");
    ActivateFacebook([this, result, error] { FacebookLoginUser(true, result, error); },
                     [this, error] { FailLocally(error, "Failed to initialize Facebook"); });
}

// Renews a missing Facebook login without touching the backend session. Passing false makes
// FacebookLoginUser stop after refreshing the avatar, and the empty callbacks keep failures
// silent.
void GameEnginePlayerAccount::UpdateFacebook() {
    if (!GameEngine::buildConfiguration().isFacebookSDKSupported()) return;
    auto renew = [this] {
        if (!Social().IsLoggedIn()) FacebookLoginUser(false, {}, {});
    };
    ActivateFacebook(renew, {});
}

// Runs onActive once Facebook is initialized and activated, or onFailed if it can't be. Either
// callback may be empty.
void GameEnginePlayerAccount::ActivateFacebook(OnDone onActive, OnDone onFailed) {
    const auto activate = [onActive, onFailed] {
        // Tested again because Initialize calls this when it has finished, which doesn't prove
        // that it succeeded.
        if (!Social().IsInitialized()) return CallIfSet(onFailed);
        Social().ActivateApp();
        CallIfSet(onActive);
    };
    try {
        if (Social().IsInitialized())
            activate();
        else
            Social().Initialize(activate);
    } catch (const std::exception&) {
        // An exception thrown inside the block, such as one from Initialize itself, becomes an
        // ordinary failure for the caller.
        CallIfSet(onFailed);
    }
}

void GameEnginePlayerAccount::FacebookLoginUser(bool loginToPlayfab, OnLogin result, OnError error) {
    Social().LogIn({"public_profile"}, [this, loginToPlayfab, result, error] {
        // The login callback carries no result, so the login state is what tells success from
        // failure.
        if (!Social().IsLoggedIn()) return FailLocally(error, "User cancelled facebook login");
        if (!loginToPlayfab) return UpdateLocalUserAvatar();
        Adapter().LoginWithFacebook(Social().AccessToken(), true, CompletingLogin(result), Formatting(error));
    });
}

void GameEnginePlayerAccount::AddTarvelleID(const std::string& userName, const std::string& password,
                                            const std::string& mail, OnDone result, OnError error) {
    Adapter().AddTarvelleID(userName, password, mail, std::move(result), Formatting(std::move(error)));
}

void GameEnginePlayerAccount::SendRecoveryMail(const std::string& mail, OnDone result, OnError error) {
    Adapter().SendRecoveryMail(mail, std::move(result), Formatting(std::move(error)));
}

// Removes the stored picture and the Facebook login before unlinking the device, so neither
// carries over to the account that the unlinking logs in.
void GameEnginePlayerAccount::LogOut(OnDone result, OnError error) {
    RemoveCachedProfilePicture();
    if (Social().IsLoggedIn()) Social().LogOut();
    auto onGuestLoggedIn = [this, result](const online::LoginResult&) {
        SyncOfflineStorage();
        CallIfSet(result);
    };
    Adapter().UnlinkDeviceID(onGuestLoggedIn, Formatting(std::move(error)));
}

void GameEnginePlayerAccount::InvalidateSession() {
    Adapter().InvalidatePlayfabSession();
}

bool GameEnginePlayerAccount::IsUserLoggedIn() const {
    return Adapter().IsUserLoggedIn();
}

bool GameEnginePlayerAccount::IsGuest() const {
    return Adapter().IsGuest();
}

bool GameEnginePlayerAccount::InternetReachable() const {
    // The profile's simulateOfflineMode makes the backend count as unreachable even when the
    // network works.
    return Service<online::Backend>().IsReachable() && !GameProfile::Instance()->simulateOfflineMode;
}

bool GameEnginePlayerAccount::HasLoginTimeExpired() const {
    // The minimum date means that no login time is recorded; without this test the huge difference
    // would look like an expired session. With a duration of 3600, a login expires after more than
    // 3600 seconds.
    return loginTime != DateTime::Min() &&
           (DateTime::Now() - loginTime).TotalSeconds() > loginSessionDurationInSeconds && IsUserLoggedIn();
}

// Tries the reasons in a fixed order and returns true for the first that may be acted upon. With
// checkOnly set, a spinner makes no difference. Otherwise an active spinner turns each reason
// down, and the result is false although a new login is due, so the question has to be asked again
// later.
bool GameEnginePlayerAccount::IsReLoginRequired(bool photonMustBeConnected, bool checkOnly) {
    // A spinner means that a request is under way, which a new login must not cut short.
    const auto require = [&](const std::string& reason) {
        // Reported before the spinner is looked at, so a reason is recorded even when the login
        // has to wait.
        ReportRelogin(reason);
        return checkOnly || !GameEngineMenu::IsAnySpinnerActive();
    };
    if (invalidGameVersion && require("GameVersionChanged")) return true;
    if (IsUserLoggedIn() && !InternetReachable() && require("InternetNotReachable")) return true;
    if (invalidSession && require("SessionExpired")) return true;
    if (HasLoginTimeExpired() && require("LoginTimeExpired")) return true;
    // A lost Photon connection counts only for callers that depend on it.
    if (!photonMustBeConnected || NetworkManager::Instance()->IsConnected()) return false;
    LogWarning("GameEnginePlayerAccountLogin: Photon connection lost");
    return require("PhotonConnectionLost");
}

void GameEnginePlayerAccount::ReportRelogin(const std::string& reason) {
    // Sets the flag and reads its former value in one step, so later reasons are dropped until the
    // flag is reset.
    if (std::exchange(reloginReasonReported, true)) return;
    LogWarning("GameEnginePlayerAccountLogin: {}", reason);
    GameEngineAnalytics::Instance()->DesignEvent("Relogin:" + reason);
    if (IsUserLoggedIn()) WritePlayerEventWithLocation("player_relogin_required", {{"Reason", reason}});
    // Kept in the adapter beyond this call: "SessionExpired" is stored as
    // "Relogin_SessionExpired".
    Adapter().loginReason = "Relogin_" + reason;
}

void GameEnginePlayerAccount::LoginCheck() {
    if (IsReLoginRequired(false, false)) ReLoginRequired();
}

void GameEnginePlayerAccount::OnAppPause(bool paused) {
    // Checks on return from a pause, when the session may have run out or the network may have
    // gone.
    if (!paused) LoginCheck();
}

void GameEnginePlayerAccount::Relogin(GameEngineMenuManager& menuManager, GameEngineMenu& menu) {
    if (IsUserLoggedIn()) WritePlayerEventWithLocation("player_relogin", Json::object());
    menuManager.ShowMenu(&menu);
}

}  // namespace fw
