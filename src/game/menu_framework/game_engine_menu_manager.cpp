/*
 * Keeps one current menu and a stack of menus covered by popups. ShowMenu closes the current menu
 * and replaces it, PushMenu covers it without closing it, PopMenu closes the popup and gives the
 * covered menu its input back, and BackMenu follows the previousMenu links. Hooks and callbacks
 * may call the manager again in the middle of any of these, so CurrentMenu is compared again after
 * closing and before opening, and menus are held by handles across such calls.
 */
#include "game/menu_framework/game_engine_menu_manager.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_input.h"

namespace fw {

void GameEngineMenuManager::OnCreate() {
    *menuManager = this;
    if (canvasLoading) canvasLoading->SetActive(false);
}

void GameEngineMenuManager::OnStart() {
    if (intialMenu) ShowMenu(intialMenu, true, initalMenuOpenDelayTime);
}

// Whatever shows a menu from its own start hook finds the manager started.
int GameEngineMenuManager::Order(Hook hook) const {
    return hook == Hook::Start ? -100 : 0;
}

void GameEngineMenuManager::OnUpdate() {
    const Node* selected = GameEngineInput::selectedObject();
    if (!selected || !selected->IsActiveInScene()) RestoreLostFocus();
    // Read again after the restoring, so the next update compares with what is selected now.
    lastSelectedObject = GameEngineInput::selectedObject();
}

void GameEngineMenuManager::RestoreLostFocus() {
    // A menu without input, such as one that is opening or shows a spinner, is left without a
    // selection.
    if (!CurrentMenu || !CurrentMenu->CanvasGroup().interactable) return;
    if (!CurrentMenu->initialSelectedObject && CurrentMenu->initialSelectables.empty()) return;

    // The node selected at the last update comes first, so the player keeps their place; the
    // menu's initial choice is the fallback.
    if (lastSelectedObject && GameEngineFocusable::IsSelectable(lastSelectedObject->Get<ui::Selectable>()))
        GameEngineInput::SelectObject(lastSelectedObject.Get());
    else
        CurrentMenu->FocusInitialSelectable();
}

void GameEngineMenuManager::ShowMenu(GameEngineMenu* menu, MenuCallbacks callbacks) {
    ShowMenu(menu, true, kOwnDelay, std::move(callbacks));
}

void GameEngineMenuManager::ShowMenu(GameEngineMenu* menu, bool setPrevious, float overrideOpenMenuTime,
                                     MenuCallbacks callbacks) {
    if (menu == CurrentMenu) return;
    const Handle<GameEngineMenu> closed = CloseCurrentMenu(menu);
    if (menu && menu == CurrentMenu) return;  // a closing hook has shown it already
    CurrentMenu = menu;
    // Showing null therefore just closes the current menu.
    if (!menu) return;

    // The menu is wanted again while its close is still playing. The close hooks that have not run
    // yet are run now: halfway through the animation, that is the closed hook alone. The animator
    // then starts afresh.
    if (menu->IsClosing && menu->GetAnimator()) {
        if (!menu->onMenuCloseCalled) menu->RunOnMenuClose();
        if (!menu->onMenuClosedCalled) menu->RunOnMenuClosed();
        menu->GetAnimator()->ResetToDefault();
    }
    // Keeps the links free of loops. If A led to B and B now shows A, the chain from B already
    // holds A, so A keeps its old link and going back does not bounce between the two.
    if (setPrevious && !MenuChainContains(closed, *menu)) menu->previousMenu = closed;
    BringUp(*menu, std::move(callbacks), overrideOpenMenuTime);
}

void GameEngineMenuManager::PushMenu(GameEngineMenu* menu, MenuCallbacks callbacks) {
    if (!menu) return;
    const Handle<GameEngineMenu> covered = CurrentMenu;
    if (covered) {
        popMenus.push_back(covered);
        // Comes before the popup opens, because it saves the selection that the popup will
        // replace.
        covered->DisableNavigation();
        covered->OnMenuPush();
        covered->CanvasGroup().interactable = false;
    }

    CurrentMenu = menu;
    if (menu->IsClosing && menu->GetAnimator()) {
        menu->OnMenuClose();
        menu->OnMenuClosed();
        menu->GetAnimator()->ResetToDefault();
    }
    // Drops a link left from an earlier show, as a popup is not part of the back chain.
    menu->previousMenu = nullptr;
    BringUp(*menu, std::move(callbacks), kOwnDelay);
    if (covered) covered->OnMenuPushed();
}

void GameEngineMenuManager::PopMenu(bool ignoreNotify) {
    // The owner is read before the stack shrinks, and held by a handle since the hooks below may
    // destroy it.
    const Handle<GameEngineMenu> revealed = GetMenuOwner();
    if (!popMenus.empty()) popMenus.pop_back();

    if (revealed && !ignoreNotify) revealed->OnMenuPop(CurrentMenu);
    const Handle<GameEngineMenu> closed = CloseCurrentMenu(revealed);
    CurrentMenu = revealed;
    if (!revealed) return;

    // Input is given back before EnableNavigation restores the saved selection.
    revealed->CanvasGroup().interactable = true;
    revealed->EnableNavigation();
    if (!ignoreNotify) revealed->OnMenuPoped(closed);
}

void GameEngineMenuManager::BackMenu() {
    // Needs a current menu. No new link is made: with A, B, C opened in turn, going back from C
    // shows B, whose link still leads to A.
    ShowMenu(CurrentMenu->previousMenu, false, kOwnDelay);
}

Handle<GameEngineMenu> GameEngineMenuManager::CloseCurrentMenu(const GameEngineMenu* keep) {
    Handle<GameEngineMenu> closed;
    // Normally runs once and stops because the current menu is the one just closed. If a closing
    // hook shows another menu, that one is closed too, unless it is the menu to keep. The last one
    // closed is returned.
    while (CurrentMenu && CurrentMenu != closed && CurrentMenu != keep) {
        closed = CurrentMenu;
        // Called again from its own closing hook, which goes on to show another menu.
        if (std::exchange(closed->IsClosing, true)) break;
        closed->OnMenuClosing();
        if (closed) Close(*closed);
    }
    return closed;
}

void GameEngineMenuManager::Close(GameEngineMenu& menu) {
    menu.SetIsOpen(false);
    // A menu whose open has not begun, because of its delay or because it was shown in this very frame, has no close
    // to play, and would stay active and unseen.
    const Animator* animator = menu.GetAnimator();
    if (menu.openImmediateAndSkipAnimation || !animator || !menu.GetNode().IsActiveInScene()) return;
    // Resting in the closed state means that no close animation will come to run the hooks, so
    // they are run by hand below.
    if (!menu.IsClosing || !animator->IsInState("Closed") || animator->IsInTransition()) return;
    const Handle<GameEngineMenu> closing = menu;
    closing->RunOnMenuClose();
    // The close callback may have destroyed the menu or shown it again, which clears IsClosing;
    // the closed hook would then deactivate a menu that is in use.
    if (closing && closing->IsClosing) closing->RunOnMenuClosed();
}

void GameEngineMenuManager::BringUp(GameEngineMenu& menu, MenuCallbacks callbacks, float overrideOpenMenuTime) {
    menu.IsClosing = false;
    menu.callbacks = std::move(callbacks);
    // Must precede the opening, since SetIsOpen ignores an inactive node when the menu is
    // animated.
    menu.GetNode().SetActive(true);
    menu.GetNode().SetSiblingIndex(std::numeric_limits<int>::max());
    menu.OnMenuOpening();
    OpenMenu(menu, overrideOpenMenuTime);
}

void GameEngineMenuManager::OpenMenu(GameEngineMenu& menu, float overrideOpenMenuTime) {
    // An override of 0 opens at once even if the menu's own delay is 0.5; kOwnDelay picks the 0.5.
    const float delay = overrideOpenMenuTime == kOwnDelay ? menu.openDelayTime : overrideOpenMenuTime;
    if (delay != 0)
        After("DelayedOpenMenu", delay, [this] { DelayedOpenMenu(); });
    else if (&menu == CurrentMenu)  // its opening hook may have shown another menu already
        menu.SetIsOpen(true);
}

void GameEngineMenuManager::DelayedOpenMenu() {
    // Opens whichever menu is current when the timer fires, which need not be the one that started
    // it.
    if (CurrentMenu) CurrentMenu->SetIsOpen(true);
}

bool GameEngineMenuManager::MenuChainContains(const GameEngineMenu* menuChain, const GameEngineMenu& menu) {
    for (; menuChain; menuChain = menuChain->previousMenu)
        if (menuChain == &menu) return true;
    return false;
}

void GameEngineMenuManager::StartGame(GameEngineMenu& caller, const std::string& sceneName) {
    if (canvasLoading) canvasLoading->SetActive(true);
    caller.FadeOutHeader();
    StartRoutine(LoadLevel(sceneName));
}

// The name is taken by value because the routine outlives the call that passed it.
Routine GameEngineMenuManager::LoadLevel(std::string sceneName) {
    const std::shared_ptr<SceneLoad> load = GetScene().LoadAsync(std::move(sceneName));
    // Holds the new scene back until it has loaded as far as kReadyProgress, so the loading canvas
    // stays up meanwhile.
    load->allowActivation = false;
    while (load->progress < SceneLoad::kReadyProgress) co_await NextFrame();
    load->allowActivation = true;
}

void GameEngineMenuManager::AddMenuLocationData(Json& dict) {
    const auto addLocationOf = [&](const char* key, const GameEngineMenu* menu) {
        // Popups have an empty location and so add no key.
        if (menu && !menu->location.empty()) dict[key] = menu->location;
    };
    if (const GameEngineMenuManager* manager = *menuManager) {
        addLocationOf("CurrentMenu", manager->CurrentMenu);
        addLocationOf("OwnerMenu", manager->GetMenuOwner());
    }
    dict["Location"] = GameEngine::Instance()->location();
}

}  // namespace fw
