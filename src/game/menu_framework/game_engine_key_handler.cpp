/*
 * Polls the input in each update and raises an event when one of the configured buttons goes down
 * while the gates are open. The gates compare the handler's element, menu, panel and parents with
 * the current selection and the menu manager's state. What they need is looked up once, in
 * OnCreate and OnStart, so moving the node under another menu later does not change the menu it
 * obeys.
 */
#include "game/menu_framework/game_engine_key_handler.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/menu_framework/game_engine_menu_manager.h"
#include "game/menu_framework/game_engine_snap_scroll_view.h"
#include "game/services/engagement/game_engine_newsfeed.h"

namespace fw {

void GameEngineKeyHandler::OnCreate() {
    menuManager = *GameEngineMenuManager::menuManager;
    selectable = GetNode().Get<ui::Selectable>();
    const bool listensToCancel = std::ranges::count(keys, "UICancel") > 0 ||
                                 std::ranges::count(actionIDs, Defs::GameEngineInputActionID::UICancel) > 0;
    // The back key stands in for cancel, and just in builds without keyboard support.
    checkAndroidBackKey = listensToCancel && !GameEngine::buildConfiguration().keyboardSupported();
}

void GameEngineKeyHandler::OnStart() {
    // Without a panel to wait for, the handle stays empty, and that switches the panel gate off.
    if (onlyIfPanelIsSelected) snapScrollView = GetNode().GetInParents<GameEngineSnapScrollView>();
    menu = GetNode().GetInParents<GameEngineMenu>();
}

void GameEngineKeyHandler::Check() {
    if (ui::Events().IsBlocked(GetNode())) return;
    // The gates are walked only once some button is down. If they are open but none of this
    // handler's own buttons was pressed, control goes on to the back key.
    if (GameEngineInput::Instance()->IsAnyButtonDown(0) && (!AllGatesAreOpen() || FireForButtons())) return;
    if (checkAndroidBackKey && GetInput().Keys().WentDown(Key::Escape)) Fire(false);
}

bool GameEngineKeyHandler::AllGatesAreOpen() const {
    if (onlyIfSelected && GameEngineInput::selectedObject() != &GetNode()) return false;
    if (onlyIfInteractable && selectable && !selectable->interactable) return false;
    if (!MenuAllowsIt() || (snapScrollView && !PanelIsSelected())) return false;
    if (onlyIfParentsAreInteractable && !ParentsAreInteractable()) return false;
    // Null entries are skipped and an empty list passes.
    return std::ranges::all_of(onlyIfSelectablesAreInteractable, [](const ui::Selectable* other) {
        return !other || (other->interactable && other->GetNode().IsActiveInScene());
    });
}

bool GameEngineKeyHandler::MenuAllowsIt() const {
    if ((onlyIfMenuIsInteractable || onlyIfMenuIsTopLevel) && menu && !menu->CanvasGroup().interactable) return false;
    if (onlyIfMenuIsTopLevel && !IsTopLevel()) return false;
    // The press that closed a popup is not meant for the menu beneath.
    return !(onlyIfMenuIsInteractable && menu && menu->navigationJustEnabled);
}

bool GameEngineKeyHandler::IsTopLevel() const {
    if (GameEngineNewsfeed::Instance()->isShowing) return false;
    // Without a manager every handler counts as top level. With one, a handler outside any menu
    // has a null menu, which matches only while no menu is current.
    return !menuManager || menuManager->CurrentMenu == menu.Get();
}

bool GameEngineKeyHandler::PanelIsSelected() const {
    const Node& view = snapScrollView->GetNode();
    const auto* viewSelectable = view.Get<ui::Selectable>();
    // Showing the right page is not enough: the scroll view itself must hold the selection.
    return snapScrollView->selectedTransform == onlyIfPanelIsSelected.Get() && viewSelectable &&
           viewSelectable->interactable && GameEngineInput::selectedObject() == &view;
}

bool GameEngineKeyHandler::ParentsAreInteractable() const {
    // Starts at the handler's own node, so a group there counts as well.
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const auto* group = node->Get<ui::Group>(); group && !group->interactable) return false;
    return true;
}

bool GameEngineKeyHandler::FireForButtons() {
    GameEngineInput& input = *GameEngineInput::Instance();
    const auto wentDown = [&](const auto& button) { return input.GetButtonDown(button); };
    const auto presses = std::ranges::count_if(keys, wentDown) + std::ranges::count_if(actionIDs, wentDown);
    // Each matching entry fires once. If one entry in keys and one in actionIDs go down in the
    // same frame, Fire runs twice.
    for (int i = 0; i < presses; ++i) Fire(invokeFromButton);
    return presses > 0;
}

void GameEngineKeyHandler::Fire(bool clickButton) {
    if (auto* button = clickButton ? GetNode().Get<ui::Button>() : nullptr) button->onClick.Raise();
    onKeyDown.Raise();
    if (clickSound) GameEngineAudio::Instance()->Click();
}

}  // namespace fw
