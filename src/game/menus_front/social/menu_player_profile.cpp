/*
 * Shows the local player's profile and the buttons that fit the account's state. UpdateProfile
 * redraws everything from PlayerAccount and is the common end of all triggers: opening, a login,
 * updated account data, and a menu popped from above this one. Linking is left to
 * menuLoginTarvelle, while logging out is requested here.
 */
#include "game/menus_front/social/menu_player_profile.h"

#include "game/account/player_account.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/items.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/social/menu_login_tarvelle.h"
#include "game/menus_front/social/panel_profile.h"

namespace fw {

void MenuPlayerProfile::OnMenuOpen() {
    Menu::OnMenuOpen();
    // Subscribing comes before the request, so that its answer cannot slip past. The UpdateProfile
    // below shows what is already known in the meantime.
    PlayerAccount::onPlayerLogin.Add(this, &MenuPlayerProfile::OnPlayerLogin);
    PlayerAccount::onAccountInfoUpdated.Add(this, &MenuPlayerProfile::UpdateProfile);
    PlayerAccount::Instance()->UpdateAccountData();
    UpdateProfile();
}

void MenuPlayerProfile::OnMenuClosed() {
    Menu::OnMenuClosed();
    // Each removal mirrors an Add in OnMenuOpen and must name the same method.
    PlayerAccount::onPlayerLogin.Remove(this, &MenuPlayerProfile::OnPlayerLogin);
    PlayerAccount::onAccountInfoUpdated.Remove(this, &MenuPlayerProfile::UpdateProfile);
}

void MenuPlayerProfile::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    // The popped menu may have been the login popup, which can change the account.
    UpdateProfile();
}

void MenuPlayerProfile::OnPlayerLogin() {
    // Ends the spinner that OnUnlinkTarvelleID starts; the only other place that hides it is the
    // error callback there.
    HideSpinner();
    UpdateProfile();
}

void MenuPlayerProfile::UpdateProfile() {
    const PlayerAccount& account = *PlayerAccount::Instance();
    panelProfile->ShowProfile(account.userProfile);

    const bool isGuest = account.IsGuest();
    buttonLinkTarvelleID->GetNode().SetActive(isGuest);
    buttonUnlinkTarvelleID->GetNode().SetActive(!isGuest);
    // A guest sees only the button for linking an account. A logged-in player sees the unlink
    // button, and this one too if the SDK is supported and the account is not yet a Facebook
    // account.
    buttonLinkToFacebook->GetNode().SetActive(!isGuest && GameEngine::buildConfiguration().isFacebookSDKSupported() &&
                                              !account.userProfile->IsFacebookAccount());
    labelHint->SetText(isGuest ? "LOGIN TO SAVE/RESTORE YOUR PROGRESS AND USE A PLAYER NAME AND AVATAR" : "");
}

void MenuPlayerProfile::OnLinkTarvelleID() {
    GameEngineAudio::Instance()->Click();
    menuManager->PushMenu(menuLoginTarvelle);
}

void MenuPlayerProfile::OnUnlinkTarvelleID() {
    GameEngineAudio::Instance()->Click();
    ShowSpinner();
    // Clears a flag that lives on the shared item definitions and would otherwise carry over to
    // the next account. It uses nothing of this menu, so it is not bound to it.
    const auto letRewardsBeEarnedAgain = [] {
        for (GameEngineItemDefinition* item : Items::Instance()->items) item->rewardUnlockedInThisSession = false;
    };
    PlayerAccount::Instance()->LogOut(letRewardsBeEarnedAgain, Bind([this](const auto& /*error*/) { HideSpinner(); }));
}

void MenuPlayerProfile::OnLinkToFacebook() {
    GameEngineAudio::Instance()->Click();
    // Runs when the popup closes, however the login went, so the button disappears only if the
    // account really became a Facebook account.
    menuLoginTarvelle->PushForSocialLogin(Bind([this] {
        buttonLinkToFacebook->GetNode().SetActive(!PlayerAccount::Instance()->userProfile->IsFacebookAccount());
    }));
}

void MenuPlayerProfile::OnBackClicked() {
    GameEngineAudio::Instance()->Click();
    // A new guest, after logging out, starts with the tutorial.
    if (menuManager->rewardPlayedTutorial->unlocked())
        menuManager->BackMenu();
    else
        menuManager->ShowMenu(menuManager->menuGameMode);
}

}  // namespace fw
