/*
 * Builds the account popup, whose one body holds three pages: login, registration and forgotten
 * password. Each is put together from top to bottom: Page makes the column, Field adds the inputs,
 * StatusLine the message and AddPageButtons the row with cancel and submit. The pages, inputs and
 * status labels are stored in the menu, whose methods handle the clicks. The inputs have to come
 * before AddPageButtons, which takes the last of them and searches the page for one to select.
 */
#include "content/kit/kit.h"
#include "content/screens/social_screens.h"
#include "game/foundation/game_engine.h"
#include "game/menus_front/social/menu_login_tarvelle.h"

namespace fw::content {
namespace {

using kit::Align;
using Login = MenuLoginTarvelle;

constexpr int kLongestInput = 100;  // characters

// The explanation has a fixed height, so that its length doesn't shift the fields below. Field
// names such as "Password" recur on other pages; the page's own name tells them apart.
Node& Page(Login& menu, const char* name, const char* explanation) {
    auto& page = kit::Named(kit::Column(kit::Body(menu), 12), name);
    kit::Height(kit::Label(page, kit::kParagraph.Sized(20).Colored(kit::kMuted), explanation), 52);
    return page.GetNode();
}

ui::TextField& Field(Node& page, const char* name, const char* placeholder, bool isPassword = false) {
    ui::TextField& field = kit::Input(page, name, placeholder, isPassword);
    field.characterLimit = kLongestInput;
    return field;
}

// Takes the height that the other rows leave over, so the buttons keep their place whether or not
// it has text.
ui::Label& StatusLine(Node& page) {
    return kit::Grow(kit::Label(page, kit::kParagraph.Sized(20).Colored(kit::kGold)));
}

ui::Button& Action(Login& menu, kit::NodeRef row, const char* name, const char* caption, const kit::ButtonLook& look,
                   void (Login::*onClick)()) {
    return kit::Grow(kit::OnClick(kit::Button(row, name, caption, look), menu, onClick));
}

/// The page's last row: cancel, and the action that Enter in its last field takes too.
void AddPageButtons(Login& menu, Node& page, ui::TextField& lastField, const char* caption, void (Login::*onClick)()) {
    auto& row = kit::Row(page);
    Action(menu, row, "Cancel", "CANCEL", kit::kQuiet, &Login::OnCancel);
    ui::Button& submit = Action(menu, row, "Submit", caption, kit::kPrimary, onClick);
    // Enter clicks the button instead of calling onClick directly, so both ways in share one path.
    // The lambda keeps a reference to the button itself, which outlives this function.
    lastField.onSubmitted.Add(&submit, [&submit](const std::string&) { submit.Click(); });
    menu.AddInitialSelectable(page.GetInChildren<ui::TextField>());
}

/// Only a build with outside identities has buttons for them.
void AddProviders(Login& menu, kit::NodeRef row) {
    // This one flag decides for both buttons. Without it the menu's two fields still point to
    // nodes, but to empty ones, which float so that they take no part in the row's layout.
    if (GameEngine::buildConfiguration().IsFacebookSDKSupported) {
        const kit::ButtonLook look = kit::kSecondary.Sized(0, 56);
        menu.panelLoginFacebook = Action(menu, row, "Social", "SOCIAL", look, &Login::OnLoginFacebook).GetNode();
        menu.panelLoginGooglePlay = Action(menu, row, "Games", "GAMES", look, &Login::OnLoginGooglePlay).GetNode();
    } else {
        menu.panelLoginFacebook = kit::Floating(kit::Area(row, "Social"));
        menu.panelLoginGooglePlay = kit::Floating(kit::Area(row, "Games"));
    }
    // An empty node whatever the flag says, so this field is set in each build too.
    menu.panelLoginGameCenter = kit::Floating(kit::Area(row, "OtherGames"));
}

void AddLoginPage(Login& menu) {
    Node& page = Page(menu, "LoginPage", "Log in to carry on with an account that you have registered.");
    menu.panelLogin = page;
    menu.inputLoginUserName = Field(page, "UserName", "User name");
    menu.inputLoginPassword = Field(page, "Password", "Password", true);
    menu.labelStatusLogin = StatusLine(page);
    // The password is the last input here, so Enter in it logs in. On the registration page the
    // e-mail address comes last and takes that part.
    AddPageButtons(menu, page, *menu.inputLoginPassword, "LOG IN", &Login::OnLogin);

    // A second row, which the other two pages don't have. The provider buttons share it with these
    // two, and each button grows to fill its part of the width.
    auto& row = kit::Row(page);
    const kit::ButtonLook look{kit::kBlue, {0, kit::kTouchSize}, 19};
    Action(menu, row, "NewAccount", "NEW ACCOUNT", look, &Login::OnShowRegisterPanel);
    Action(menu, row, "Forgot", "FORGOT PASSWORD", look, &Login::OnShowForgotPasswordPaneFl);
    AddProviders(menu, row);
}

void AddRegisterPage(Login& menu) {
    Node& page =
        Page(menu, "RegisterPage", "Give your progress a name and a password, so that you can come back to it.");
    menu.panelRegister = page;
    menu.inputRegisterUserName = Field(page, "UserName", "User name");
    menu.inputRegisterPassword = Field(page, "Password", "Password", true);
    menu.inputRegisterEMail = Field(page, "EMail", "E-mail address");
    menu.labelStatusRegister = StatusLine(page);
    AddPageButtons(menu, page, *menu.inputRegisterEMail, "REGISTER", &Login::OnRegister);
}

void AddForgotPasswordPage(Login& menu) {
    Node& page = Page(menu, "ForgotPasswordPage", "Enter the e-mail address with which you registered.");
    menu.panelForgotPassword = page;
    menu.inputForgotPasswordEMail = Field(page, "EMail", "E-mail address");
    menu.labelStatusForgotPassword = StatusLine(page);
    AddPageButtons(menu, page, *menu.inputForgotPasswordEMail, "SEND", &Login::OnSend);
}

}  // namespace

void AddLoginPopup(MenuSceneParts& scene) {
    auto& menu = kit::Popup<Login>(scene.popups, "YOUR ACCOUNT", {640, 520});
    AddLoginPage(menu);
    AddRegisterPage(menu);
    AddForgotPasswordPage(menu);
    kit::BackButton(menu, &Login::OnBackClicked);
    scene.manager.menuLoginTarvelle = menu;
}

}  // namespace fw::content
