/*
 * Runs a popup of three pages, of which ShowPage keeps one active. The handlers pass the typed
 * text, or a social login, to PlayerAccount, and the answers come back to a few shared methods:
 * successful logins and registrations to OnAddTarvelleIDResult, failures to OnLoginError. Success
 * leaves through OnCancel, which decides by the active page whether to return to the login page or
 * close the popup.
 */
#include "game/menus_front/social/menu_login_tarvelle.h"

#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/menu_framework/menu_manager.h"
#include "game/services/engagement/game_engine_game_center.h"

namespace fw {
namespace {

constexpr std::string_view kCancelTimer = "OnCancel";
constexpr float kMailSentSeconds = 1;

using Self = MenuLoginTarvelle;

}  // namespace

void MenuLoginTarvelle::OnMenuOpen() {
    Menu::OnMenuOpen();
    ShowLogin();
}

void MenuLoginTarvelle::OnMenuClosed() {
    Menu::OnMenuClosed();
    // Whoever opens the popup next must not find a password waiting in it.
    inputLoginPassword->SetText("");
    inputRegisterPassword->SetText("");
}

// The callback hangs on the popup's closing and not on the login's success, so a caller has to
// check for itself what the account has become.
void MenuLoginTarvelle::PushForSocialLogin(std::function<void()> onClosed) {
    menuManager->PushMenu(this, {.onMenuOpened = Bind(&Self::OnLoginFacebook), .onMenuClosed = std::move(onClosed)});
}

// Clearing the status matters because OnLoginError writes to all three pages; an old error would
// otherwise greet the player on the next page.
void MenuLoginTarvelle::ShowPage(Node& page, ui::Label& status) {
    for (Node* other : {panelLogin.Get(), panelRegister.Get(), panelForgotPassword.Get()})
        other->SetActive(other == &page);
    status.SetText("");
}

void MenuLoginTarvelle::ShowLogin() {
    ShowPage(*panelLogin, *labelStatusLogin);
    panelLoginGooglePlay->SetActive(true);
    panelLoginGameCenter->SetActive(false);
    // Facebook's panel is only ever switched off here; where the SDK is supported, it keeps the
    // state it had.
    if (!GameEngine::buildConfiguration().isFacebookSDKSupported()) panelLoginFacebook->SetActive(false);
}

void MenuLoginTarvelle::OnShowLoginPanel() {
    GameEngineAudio::Instance()->Click();
    ShowLogin();
}

void MenuLoginTarvelle::OnShowRegisterPanel() {
    GameEngineAudio::Instance()->Click();
    ShowRegister();
}

void MenuLoginTarvelle::OnShowForgotPasswordPaneFl() {
    GameEngineAudio::Instance()->Click();
    ShowForgotPassword();
}

void MenuLoginTarvelle::OnLogin() {
    ShowSpinner();
    PlayerAccount::Instance()->LoginWithTarvelleID(inputLoginUserName->Text(), inputLoginPassword->Text(),
                                                   Bind(&Self::OnLoginResult), Bind(&Self::OnLoginError));
}

void MenuLoginTarvelle::OnRegister() {
    ShowSpinner();
    PlayerAccount::Instance()->AddTarvelleID(inputRegisterUserName->Text(), inputRegisterPassword->Text(),
                                             inputRegisterEMail->Text(), Bind(&Self::OnAddTarvelleIDResult),
                                             Bind(&Self::OnLoginError));
}

void MenuLoginTarvelle::OnSend() {
    PlayerAccount::Instance()->SendRecoveryMail(inputForgotPasswordEMail->Text(), Bind(&Self::OnSendRecoveryMailResult),
                                                Bind(&Self::OnLoginError));
}

void MenuLoginTarvelle::OnLoginFacebook() {
    ShowSpinner();
    PlayerAccount::Instance()->LoginWithFacebook(Bind(&Self::OnLoginResult), Bind(&Self::OnLoginError));
}

// Works in two stages under one spinner: the game service authenticates the player, unless it
// already has, and then the account logs in. A failure of the first stage is a plain string,
// wrapped here so that OnLoginError can show it like the others.
void MenuLoginTarvelle::OnLoginGooglePlay() {
    ShowSpinner();
    GameEngineGameCenter& gameService = *GameEngineGameCenter::Instance();
    if (gameService.IsAuthenticated()) return LoginWithGameService();
    gameService.Authenticate(Bind(&Self::LoginWithGameService),
                             Bind([this](const std::string& failure) { OnLoginError({failure}); }));
}

void MenuLoginTarvelle::LoginWithGameService() {
    PlayerAccount::Instance()->LoginWithGooglePlay(Bind(&Self::OnLoginResult), Bind(&Self::OnLoginError));
}

void MenuLoginTarvelle::OnAddTarvelleIDResult() {
    HideSpinner();
    // The answer may come after the popup was left, and OnCancel would then act on a menu that is
    // no longer current. From the login page this closes the popup; from the register page it
    // leads to the login page.
    if (menuManager->CurrentMenu == this) OnCancel();
}

void MenuLoginTarvelle::OnSendRecoveryMailResult() {
    HideSpinner();
    labelStatusForgotPassword->SetText("Recovery mail sent");
    // The delay leaves the message readable for a second before the login page replaces it.
    After(kCancelTimer, kMailSentSeconds, [this] {
        // No spinner held the player here.
        if (menuManager->CurrentMenu == this && panelForgotPassword->IsActive()) OnCancel();
    });
}

void MenuLoginTarvelle::OnLoginError(const GameEnginePlayerAccountError& error) {
    HideSpinner();
    // The player may have changed pages while the request ran, so the message goes to every page's
    // label.
    for (ui::Label* status : {labelStatusLogin.Get(), labelStatusRegister.Get(), labelStatusForgotPassword.Get()})
        status->SetText(error.errorMessage);
}

void MenuLoginTarvelle::OnCancel() {
    // A player who cancels 0.4 s after the mail was sent and reopens the recovery page would
    // otherwise be thrown off it when the remaining 0.6 s run out.
    CancelTimer(kCancelTimer);
    if (panelLogin->IsActive())
        OnBackClicked();
    else
        OnShowLoginPanel();
}

void MenuLoginTarvelle::OnBackClicked() {
    GameEngineAudio::Instance()->Click();
    menuManager->PopMenu(false);
}

}  // namespace fw
