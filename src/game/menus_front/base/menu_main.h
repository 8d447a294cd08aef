#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "game/menu_framework/menu.h"

namespace fw {

class Background;
class Dialog;
struct GameEnginePlayerAccountLoginResult;

/// The title screen. It checks the version, logs in and waits for the game server before it shows its buttons. After a
/// race it only passes the player on to the menu that the race named.
class MenuMain : public Menu {
public:
    Template<Dialog> templateDialog;
    Handle<Menu> menuMoreGames;
    Required<Menu> menuGameMode;
    Required<Background> background;
    std::vector<Handle<Menu>> backToMenus;  // where a race may return to, by node name
    Required<ui::Button> buttonPlay, buttonTutorial, buttonAutoPlay, buttonMoreGames, buttonSettings;
    Required<ui::Label> labelVersion;
    Handle<Node> panelPrivacyPolicyHint;  // only a look
    bool quitDialogOpen = false;

    void OnMenuOpening() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void OnMenuClosing() override;
    void OnMenuClosed() override;

    void OnNetworkConnectedMaster() override;
    void OnNetworkDisconnected() override;
    void OnNetworkConnectFailed(online::DisconnectCause cause) override;

    void OnPlayClicked();
    void OnTutorialClicked();
    void OnSettingsClicked();
    void OnMoreGamesClicked();
    void OnBackClicked();
    void OnAskQuit();
    void OnAutoPlayClicked();

private:
    using LoginResult = GameEnginePlayerAccountLoginResult;

    void OnCreate() override;
    void UpdateAutoplay() override;

    void ReturnToMenuAfterGame();
    void UnsubscribeFromLogin();
    void UpdateButtons(bool show);

    // The login (menu_main_login.cpp)
    void TryLogin();
    void OnPlayerLogin(const LoginResult& result);
    void OnReLoginRequired();
    void OnConnectionSuccess();
    void OnVersionOk();
    /// Exactly one of the two is given.
    void OnConnectionFailed(const LoginResult* result, std::optional<online::DisconnectCause> cause);
    void OnPlayOffline();
    void OnLoginTryAgain(Dialog& dialog);
    void OnQuit(Dialog& dialog);
    void OnQuitCancel(Dialog& dialog);

    Dialog& MakeDialog(const std::string& title) const;
    void ShowConnectionDialog(const LoginResult* result, std::optional<online::DisconnectCause> cause);
    Dialog& MakeUpdateDialog(const std::string& version) const;
    void ShowUpdateOffer(const std::string& version);
    void ShowForcedUpdate(const std::string& version);
    void CheckVersionAndLogin();

    bool firstShow = true;
    bool loginAfterDisconnect = false;
    bool isWaitingForGameServer = false;
};

}  // namespace fw
