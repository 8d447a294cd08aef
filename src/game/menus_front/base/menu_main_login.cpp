/*
 * Takes the player from the version check to the visible buttons. A newer version in the patch
 * data stops everything with a forced update; otherwise TryLogin starts, after closing a
 * connection that is still open. The login and the game server answer separately, and two flags
 * remember what is being waited for: loginAfterDisconnect and isWaitingForGameServer. Success ends
 * in OnConnectionSuccess, which may first offer an update, and failure in OnConnectionFailed,
 * which reports it and shows a dialog. From there the player can try again, play offline or, if
 * the version is refused, only update.
 */
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/platform.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_device.h"
#include "game/foundation/game_engine_patch.h"
#include "game/foundation/version.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/dialog.h"
#include "game/menus_front/base/menu_main.h"
#include "game/services/analytics/game_engine_analytics.h"
#include "game/services/engagement/game_engine_push_notification.h"

namespace fw {
namespace {

using LoginResult = GameEnginePlayerAccountLoginResult;
using Cause = std::optional<online::DisconnectCause>;

PlayerAccount& Account() {
    return *PlayerAccount::Instance();
}

bool IsGameServerConnected() {
    return NetworkManager::IsConnected() || NetworkManager::IsConnectedAndReady();
}

/// The version in that text, if it is well formed and newer than this build.
std::optional<Version> NewerVersion(const std::string& text) {
    const std::optional<Version> version = Version::TryParse(text);
    if (!version) LogWarning("MenuMain: '{}' is not a version", text);
    // An empty optional compares less than any version, so malformed text gives nullopt here
    // without a check of its own. So does a version equal to this build's.
    return version > Version(GameEngine::buildConfiguration().gameVersion) ? version : std::nullopt;
}

bool IsBanned(const LoginResult* result) {
    return result && result->error && result->error->playFabError &&
           result->error->playFabError->Error == online::errors::kAccountBanned;
}

// The order matters. A network cause comes without a result, so it must be handled before the
// result is read. A refused version and a ban get their own names before the general error code.
// Nullopt means that the login failed without an error to name, and then no event is sent.
std::optional<std::string> FailureName(const LoginResult* result, Cause cause) {
    if (cause) return ToString(*cause);
    if (!result->error) return std::nullopt;
    if (result->IsInvalidVersion()) return "RequiredVersion_" + Account().requiredGameVersion;
    if (IsBanned(result)) return "Banned";
    if (result->error->playFabError) return result->error->playFabError->CodeName();
    return result->error->errorMessage.empty() ? "Unknown" : result->error->errorMessage;
}

std::string FailureText(const LoginResult* result, Cause cause) {
    if (IsBanned(result))
        return "You have been <color=red>suspected for cheating and are TEMPORARLY banned.</color> If you think this "
               "happend by accident please contact us at <color=teal>" +
               ui::EscapeMarkup(GameEngine::buildConfiguration().supportAddress) + "</color>";

    std::string text = "Your internet connection is slower than usual or not working.";
    // The message is escaped because the label reads markup: a "<" in it would otherwise be taken
    // for the start of a tag.
    if (result && result->error) text += "\n<color=red>" + ui::EscapeMarkup(result->error->errorMessage) + "</color>";
    if (cause) text += "\n<color=yellow>" + ToString(*cause) + "</color>";
    return text;
}

void OnDownloadNewVersion(Dialog&) {
    GameEngineAudio::Instance()->Click();
    const std::string& address = GameEngine::buildConfiguration().appStoreURL;
    if (!address.empty()) GetPlatform().OpenAddress(GameEngine::MakeAffiliateLink(address));
}

}  // namespace

void MenuMain::CheckVersionAndLogin() {
    const std::string key = "Global/LatestVersion_" + GameEngineDevice::Instance()->platformReadableName;
    // The build's own version is the default, so a platform without an entry counts as up to date
    // and goes on to the login.
    const std::string latest =
        GameEnginePatch::Instance()->plist.getString(key, GameEngine::buildConfiguration().gameVersion);
    if (const std::optional<Version> newer = NewerVersion(latest))
        ShowForcedUpdate(newer->ToString());
    else
        TryLogin();
}

void MenuMain::TryLogin() {
    if (GameProfile::Instance()->isDebugBuild && menuManager->menuTestJumpDirectIntoMenu)
        return menuManager->ShowMenu(menuManager->menuTestJumpDirectIntoMenu, false, MenuManager::kOwnDelay);

    isWaitingForGameServer = false;
    ShowSpinner("CONNECTING...");
    if (IsGameServerConnected()) {
        // Set before the disconnect, so that OnNetworkDisconnected finds it however soon it is
        // called. That call then runs TryLogin again, which this time finds no connection and logs
        // in.
        loginAfterDisconnect = true;
        UpdateSpinner("DISCONNECTING...");
        NetworkManager::Disconnect();
    } else {
        // Notifications stay off during the login; OnVersionOk turns them on again.
        SetNotificationsEnabled(false);
        Account().Login();
    }
}

void MenuMain::OnPlayerLogin(const LoginResult& result) {
    if (!Account().IsUserLoggedIn() || result.error) return OnConnectionFailed(&result, std::nullopt);
    // Before the buttons show: a tutorial ridden offline counts for them from now on, and the server is told of it.
    Account().GrantIfOnlyCached(*menuManager->rewardPlayedTutorial);
    // The login and the game server may finish in either order. If the server came first,
    // OnNetworkConnectedMaster did nothing, as nobody was logged in yet, and the login is
    // completed here. Otherwise the flag is set and that method completes it later.
    if (IsGameServerConnected()) return OnConnectionSuccess();
    isWaitingForGameServer = true;
    ShowSpinner("CONNECTING TO GAME SERVER...");
}

void MenuMain::OnReLoginRequired() {
    // Ignored unless this menu is open and on top, so a login cannot start behind another menu.
    // Without a logged-in player there is nothing to renew.
    if (!IsOpen() || menuManager->CurrentMenu != this || !Account().IsUserLoggedIn()) return;
    SetNotificationsEnabled(false);
    TryLogin();
}

void MenuMain::OnNetworkConnectedMaster() {
    Menu::OnNetworkConnectedMaster();
    if (Account().IsUserLoggedIn()) OnConnectionSuccess();
}

void MenuMain::OnNetworkDisconnected() {
    Menu::OnNetworkDisconnected();
    // Three cases: a disconnect that TryLogin asked for continues the login, one during the wait
    // for the game server is a failure, and one at any other time is ignored here. The exchange
    // makes the first case count once.
    if (std::exchange(loginAfterDisconnect, false))
        TryLogin();
    else if (isWaitingForGameServer)
        OnConnectionFailed(nullptr, NetworkManager::Instance()->lastDisconnectCause);
}

void MenuMain::OnNetworkConnectFailed(online::DisconnectCause cause) {
    Menu::OnNetworkConnectFailed(cause);
    OnConnectionFailed(nullptr, cause);
}

void MenuMain::OnConnectionSuccess() {
    isWaitingForGameServer = false;
    HideSpinner();
    // This version is only recommended, so the player may skip it; SKIP leads to OnVersionOk just
    // as an up-to-date build does.
    if (NewerVersion(Account().recommendedGameVersion))
        ShowUpdateOffer(Account().recommendedGameVersion);
    else
        OnVersionOk();
}

void MenuMain::OnVersionOk() {
    SetNotificationsEnabled(true);
    GameEnginePushNotification::Instance()->RegisterPushNotifications();
    UpdateButtons(true);
}

void MenuMain::OnConnectionFailed(const LoginResult* result, Cause cause) {
    // Cleared first, so that a disconnect following this failure is not reported as a second one.
    isWaitingForGameServer = false;
    if (const auto name = FailureName(result, cause))
        GameEngineAnalytics::Instance()->DesignEvent("Login:Failed:" + *name);
    HideSpinner();
    // A refused version gets no offline choice, only the update. The other failures, a ban
    // included, offer to play offline or try again.
    if (result && result->IsInvalidVersion())
        ShowForcedUpdate(Account().requiredGameVersion);
    else
        ShowConnectionDialog(result, cause);
}

void MenuMain::OnPlayOffline() {
    Account().InvalidateSession();
    UpdateButtons(true);
}

void MenuMain::OnLoginTryAgain(Dialog& /*dialog*/) {
    TryLogin();
}

void MenuMain::ShowConnectionDialog(const LoginResult* result, Cause cause) {
    // The whole message goes into the title label and the headline into the header label; the text
    // label stays empty.
    Dialog& dialog = MakeDialog(FailureText(result, cause));
    dialog.labelHeader->SetText(IsBanned(result) ? "YOUR ACCOUNT HAS BEEN BANNED" : "NO INTERNET CONNECTION");
    dialog.labelButtonLeft->SetText("PLAY OFFLINE");
    dialog.labelButtonRight->SetText("TRY AGAIN");
    dialog.onLeftButton = Bind([this](Dialog&) { OnPlayOffline(); });
    dialog.onRightButton = Bind(&MenuMain::OnLoginTryAgain);
    // Closing the dialog counts as TRY AGAIN. Otherwise the player would be left on a title screen
    // without buttons.
    dialog.onCloseIsRight = true;
    menuManager->PushMenu(&dialog);
    // Autoplay has nobody to press a button, so it tries again by itself after a random 2 to 4
    // seconds.
    if (Autoplay::Instance()->isAutoplayActive)
        dialog.After("TryAgain", GameRandom().Real(2, 4), [&dialog] { dialog.OnRightButtonClicked(); });
}

Dialog& MenuMain::MakeUpdateDialog(const std::string& version) const {
    Dialog& dialog =
        MakeDialog(fmt::format("Please download the newest version '{}' from the store.", ui::EscapeMarkup(version)));
    dialog.labelHeader->SetText("NEW VERSION AVAILABLE");
    dialog.labelButtonRight->SetText("UPDATE");
    dialog.onRightButton = OnDownloadNewVersion;
    // The dialog stays open while the store is visited, so a player who comes back without
    // updating still has it in front of them.
    dialog.dontCloseOnRightClick = true;
    return dialog;
}

void MenuMain::ShowUpdateOffer(const std::string& version) {
    Dialog& dialog = MakeUpdateDialog(version);
    dialog.labelButtonLeft->SetText("SKIP");
    dialog.onLeftButton = Bind([this](Dialog&) { OnVersionOk(); });
    menuManager->PushMenu(&dialog);
}

// Sets no SKIP and no way on to OnVersionOk, so the title screen's buttons stay hidden behind it.
void MenuMain::ShowForcedUpdate(const std::string& version) {
    menuManager->PushMenu(&MakeUpdateDialog(version));
}

}  // namespace fw
