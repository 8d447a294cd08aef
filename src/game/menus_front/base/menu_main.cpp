/*
 * Runs the title screen from its creation to its closing, with its buttons and the quit question.
 * Opening goes in steps: the buttons are hidden and a finished race may pass the player on, then
 * the login events are subscribed, then the network listener is added and the version check starts
 * the login. Closing undoes this in two steps, the listener first and the login events once the
 * menu is closed. The buttons stay hidden until the login, or the choice to play offline, calls
 * UpdateButtons again.
 */
#include "game/menus_front/base/menu_main.h"

#include "engine/scene/runtime.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_device.h"
#include "game/foundation/game_engine_patch.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/background.h"
#include "game/menus_front/base/dialog.h"

namespace fw {
namespace {

constexpr float kBackgroundTimeoutSeconds = 60;

void Click() {
    GameEngineAudio::Instance()->Click();
}

}  // namespace

void MenuMain::OnCreate() {
    GameEngine::Initialize();
    GameEnginePatch::Initialize();
    Menu::OnCreate();
    GameEngineAudio::Instance()->PlayBackgroundMusic();
    GameEngineAudio::Instance()->SetBackGroundMusicVolume(1, 0);
    background->ShowBlurred(false);
    background->ShowNormal(true);
    NetworkManager::Instance()->SetChatOnlineStatus(online::kChatStatusOnline, "Online");
}

void MenuMain::OnMenuOpening() {
    background->ShowMainMenu(true);
    NetworkManager::SetBackgroundTimeOut(kBackgroundTimeoutSeconds);
    UpdateButtons(false);
    // OnCreate has already shown the normal background for the first opening. Later openings must
    // ask for it again, because OnMenuClosing left the blurred one on.
    if (!std::exchange(firstShow, false)) background->ShowNormal(true);
    Menu::OnMenuOpening();
    // Comes last because it may show another menu and switch this node off.
    ReturnToMenuAfterGame();
}

void MenuMain::ReturnToMenuAfterGame() {
    std::optional<std::string>& wanted = GameProfile::Instance()->returnToMenuAfterGame;
    if (wanted == "") return NetworkManager::Instance()->Reset();

    // The name is taken out of the profile, so one race redirects only once. With no name set,
    // nullopt equals none of the menus' names, the search finds nothing and the title screen
    // stays.
    const auto found = std::ranges::find(backToMenus, std::exchange(wanted, std::nullopt),
                                         [](const Menu* menu) { return std::optional(menu->GetNode().name); });
    if (found == backToMenus.end()) return;
    background->ShowBlurred(false);
    background->ShowMainMenu(false);
    menuManager->ShowMenu(*found);
    GetNode().SetActive(false);
}

void MenuMain::OnMenuOpen() {
    Menu::OnMenuOpen();
    labelVersion->SetText("Version " + GameEngine::buildConfiguration().gameVersion);
    // Subscribed one step before OnMenuOpened starts the login, so its answer cannot come too
    // early to be heard.
    PlayerAccount::onPlayerLoginWithResult.Add(this, &MenuMain::OnPlayerLogin);
    PlayerAccount::onReLoginRequired.Add(this, &MenuMain::OnReLoginRequired);
}

void MenuMain::OnMenuOpened() {
    Menu::OnMenuOpened();
    // Must precede the login: the connected, disconnected and failed calls that carry it on arrive
    // through this listener.
    NetworkManager::Instance()->AddListener(*this);
    CheckVersionAndLogin();
}

void MenuMain::OnMenuClosing() {
    Menu::OnMenuClosing();
    background->ShowBlurred(true);
    NetworkManager::Instance()->RemoveListener(*this);
}

void MenuMain::OnMenuClosed() {
    Menu::OnMenuClosed();
    UnsubscribeFromLogin();
    background->ShowMainMenu(false);
}

// Called when the menu has closed and also on the way into the tutorial. It must name the same two
// handlers as OnMenuOpen.
void MenuMain::UnsubscribeFromLogin() {
    PlayerAccount::onPlayerLoginWithResult.Remove(this, &MenuMain::OnPlayerLogin);
    PlayerAccount::onReLoginRequired.Remove(this, &MenuMain::OnReLoginRequired);
}

void MenuMain::UpdateButtons(bool show) {
    // Online too: a tutorial ridden offline has been sent to the server at the login, which answers later.
    const bool playedTutorial = menuManager->rewardPlayedTutorial->unlockedOrOfflineCacheUnlocked();
    const bool hasMoreGames =
        GameEngine::buildConfiguration().moreGamesSupported() && !GameEngineDevice::Instance()->IsAndroidTV();

    buttonSettings->GetNode().SetActive(show);
    // Tutorial and play depend on the same flag in opposite ways, so when the buttons show,
    // exactly one of these two is visible. More games also waits for the tutorial, and stays
    // hidden on Android TV.
    buttonTutorial->GetNode().SetActive(show && !playedTutorial);
    buttonPlay->GetNode().SetActive(show && playedTutorial);
    buttonMoreGames->GetNode().SetActive(show && playedTutorial && hasMoreGames);
    buttonAutoPlay->GetNode().SetActive(false);
}

void MenuMain::OnPlayClicked() {
    Click();
    menuManager->ShowMenu(menuGameMode);
}

void MenuMain::OnTutorialClicked() {
    Click();
    // The login may still be running here. Without these two calls a late answer could push a
    // connection or update dialog while the tutorial starts.
    NetworkManager::Instance()->RemoveListener(*this);
    UnsubscribeFromLogin();
    menuManager->StartTutorial("MenuGameMode");
}

void MenuMain::OnSettingsClicked() {
    Click();
    menuManager->PushMenu(menuManager->menuOptions);
}

void MenuMain::OnMoreGamesClicked() {
    Click();
    menuManager->PushMenu(menuMoreGames);
}

void MenuMain::OnBackClicked() {
    Click();
}

void MenuMain::OnAskQuit() {
    Click();
    const std::string& appName = GameEngine::buildConfiguration().appName;
    Dialog& dialog = MakeDialog("Exit " + appName + "?");
    dialog.labelText->SetText("Are you sure you want to close " + appName + "?");
    dialog.labelButtonLeft->SetText("YES");
    dialog.labelButtonRight->SetText("NO");
    dialog.onLeftButton = Bind(&MenuMain::OnQuit);
    dialog.onRightButton = Bind(&MenuMain::OnQuitCancel);
    // Both answers clear this flag again, YES in OnQuit and NO in OnQuitCancel.
    quitDialogOpen = true;
    menuManager->PushMenu(&dialog);
}

void MenuMain::OnQuit(Dialog& /*dialog*/) {
    quitDialogOpen = false;
    Runtime::Current().RequestQuit();
}

void MenuMain::OnQuitCancel(Dialog& /*dialog*/) {
    quitDialogOpen = false;
}

// Prepares a dialog but does not show it: the caller sets the buttons and pushes it. The text is
// emptied so that nothing from the template shows through when a caller sets only the title. The
// right button gets the first focus, so callers put the answer they want as default there, such as
// NO or TRY AGAIN.
Dialog& MenuMain::MakeDialog(const std::string& title) const {
    Dialog& dialog = templateDialog.Instantiate();
    dialog.labelTitle->SetText(title);
    dialog.labelText->SetText("");
    dialog.initialSelectedObject = dialog.panelButtonRight;
    return dialog;
}

void MenuMain::OnAutoPlayClicked() {
    Click();
    UpdateAutoplay();
}

void MenuMain::UpdateAutoplay() {
    if (Autoplay::Instance()->EnableAutoplay()) OnPlayClicked();
}

}  // namespace fw
