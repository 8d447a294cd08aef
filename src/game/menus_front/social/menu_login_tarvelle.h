#pragma once

#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/account/account_records.h"
#include "game/menu_framework/menu.h"

namespace fw {

/// The popup for logging in to an account other than the device's, registering one, or recovering its password.
class MenuLoginTarvelle : public Menu {
public:
    Required<Node> panelRegister, panelLogin, panelForgotPassword;  // the pages
    Required<ui::TextField> inputLoginUserName, inputLoginPassword;
    Required<ui::TextField> inputRegisterUserName, inputRegisterPassword, inputRegisterEMail;
    Required<ui::TextField> inputForgotPasswordEMail;
    Required<ui::Label> labelStatusLogin, labelStatusRegister, labelStatusForgotPassword;
    Required<Node> panelLoginFacebook, panelLoginGooglePlay, panelLoginGameCenter;

    void OnMenuOpen() override;
    void OnMenuClosed() override;

    /// Pushes the popup and starts the social login as soon as it has opened.
    void PushForSocialLogin(std::function<void()> onClosed);

    void ShowLogin();
    void ShowRegister() { ShowPage(*panelRegister, *labelStatusRegister); }
    void ShowForgotPassword() { ShowPage(*panelForgotPassword, *labelStatusForgotPassword); }
    void OnShowLoginPanel();
    void OnShowRegisterPanel();
    void OnShowForgotPasswordPaneFl();

    void OnLogin();
    void OnRegister();
    void OnSend();
    void OnLoginFacebook();
    void OnLoginGooglePlay();
    /// Leads back to the login page, and from there out of the popup. Every success ends here too.
    void OnCancel();
    void OnBackClicked();

private:
    void ShowPage(Node& page, ui::Label& status);
    void LoginWithGameService();
    void OnLoginResult(const GameEnginePlayerAccountLoginResult&) { OnAddTarvelleIDResult(); }
    void OnAddTarvelleIDResult();
    void OnSendRecoveryMailResult();
    void OnLoginError(const GameEnginePlayerAccountError& error);
};

}  // namespace fw
