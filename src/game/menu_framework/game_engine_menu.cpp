/*
 * Carries a menu through its life: opening, open, opened, closing, close, closed. SetIsOpen sets
 * an animator parameter, and the animator's states then call the RunOn methods, which run a hook
 * and its callback; a menu that skips its animation runs the open hooks directly. Input stays off
 * from the start of the open animation to its end, and goes off again when the close begins. The
 * same group switch is used by the spinner, while navigation is suspended separately when a popup
 * covers the menu.
 */
#include "game/menu_framework/game_engine_menu.h"

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/menu_framework/game_engine_panel_spinner.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/menu_header.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/engagement/game_engine_newsfeed.h"

namespace fw {
namespace {

constexpr AnimatorName kIsOpen = "IsOpen";
constexpr std::string_view kDisableAnimatorTimer = "DisableMenuAnimator";

}  // namespace

ui::Group& GameEngineMenu::CanvasGroup() const {
    return GetNode().Require<ui::Group>();
}
Animator* GameEngineMenu::GetAnimator() const {
    return GetNode().Get<Animator>();
}

void GameEngineMenu::OnCreate() {
    GetNode().SetActive(false);
    CanvasGroup().alpha = 0;
    SetInput(false);
    ui::Box& box = ui::BoxOf(*this);
    // Zero offsets make the box fill the area between its anchors, whatever offsets it was created
    // with.
    box.SetAnchors(box.AnchorMin(), {1, 1}).SetOffsets({}, {});
    if (const Node* managerNode = GetScene().FindNode("MenuManager")) menuManager = managerNode->Get<MenuManager>();
}

void GameEngineMenu::OnUpdate() {
    // kNoTimeout is -1, so such a spinner returns here and stays until it is hidden by a call. A
    // timeout of 2 hides it in the first update at which the deltas add up to 2.
    if (!panelSpinner || spinnerTimeout <= 0) return;
    spinnerTimeout -= Time::Delta();
    if (spinnerTimeout <= 0) HideSpinner();
}

void GameEngineMenu::OnLateUpdate() {
    const Autoplay& autoplay = *Autoplay::Instance();
    if (autoplay.isAutoplayActive && autoplay.IsMenuInteractable(this, true)) UpdateAutoplay();
    // Cleared after the updates, so key handlers that update later in the frame of the pop still
    // see the flag and ignore that press.
    navigationJustEnabled = false;
}

bool GameEngineMenu::IsOpen() const {
    const Animator* animator = GetAnimator();
    // Reads the parameter and not the animation's progress, so the answer is true as soon as the
    // opening has been requested.
    return animator && GetNode().IsActiveInScene() && animator->GetBool(kIsOpen);
}

void GameEngineMenu::SetIsOpen(bool open) {
    Animator& animator = GetNode().Require<Animator>();
    if (openImmediateAndSkipAnimation) {
        animator.SetEnabled(!open);
        if (!open) return animator.Play("Closed");
        OnMenuOpen();
        // Has to follow OnMenuOpen, which resets the alpha to its initial value; with the animator
        // off, nothing else here would raise it.
        CanvasGroup().alpha = 1;
        OnMenuOpened();
        return;
    }

    // A menu that has hidden itself while opening must not find the parameter set at its next show.
    if (open == IsOpen() || !GetNode().IsActiveInScene()) return;
    // The animator is switched off once a menu has opened, so it must run again before the
    // parameter can have an effect. The pending timer is cancelled too, or it could switch the
    // animator off in the middle of the new animation.
    animator.SetEnabled(true);
    CancelTimer(kDisableAnimatorTimer);
    // Lets the manager tell which close hooks have already run since this opening.
    if (open) onMenuCloseCalled = onMenuClosedCalled = false;
    animator.SetBool(kIsOpen, open);
}

bool GameEngineMenu::IsInteractable() const {
    // The spinner is tested separately, because other code can set the group interactable while it
    // shows.
    return GetNode().IsActiveInScene() && CanvasGroup().interactable && !IsSpinnerActive();
}

void GameEngineMenu::SetInput(bool on) const {
    CanvasGroup().interactable = CanvasGroup().blocksPointer = on;
}

void GameEngineMenu::OnMenuOpening() {
    _notificationsEnabled = false;
}

void GameEngineMenu::OnMenuOpen() {
    SetInput(false);
    CanvasGroup().alpha = initialCanvasAlpha;
    RequestInterstitial();
    if (menuHeader) {
        menuHeader->UpdateHeader();
        menuHeader->OnMenuOpen();
    }
    SubscribeToAccount();
}

void GameEngineMenu::RequestInterstitial() {
    const auto show = [this](bool /*rewarded*/) {
        // The answer may arrive after the player has left, so the menu's state is tested when it
        // comes and not when it is asked for.
        if (IsRunning() && IsOpen() && !IsClosing) GameEngineAds::Instance()->ShowInterstitial(location);
    };
    GameEngineAds::Instance()->ShouldShowInterstitial(location, Bind(show));
}

void GameEngineMenu::OnMenuOpened() {
    // Put off by a timer of zero delay, since this hook can run inside the animator's own state
    // update.
    After(kDisableAnimatorTimer, 0, [this] { DisableMenuAnimator(); });
    // A popup has no location, so the one set by the screen beneath stays in force.
    if (!location.empty()) GameEngine::Instance()->SetLocation(location);
    SetInput(true);
    if (!dontShowNewsFeed) GameEngineNewsfeed::Instance()->OnShowNewsfeed();
    FocusInitialSelectable();
}

void GameEngineMenu::OnMenuClosing() {
    // Closing can come before OnMenuOpen has subscribed, for instance during the open delay, so
    // this has to cope with there being no subscription.
    UnsubscribeFromAccount();
    _notificationsEnabled = false;
}

void GameEngineMenu::OnMenuClose() {
    SetInput(false);
    if (menuHeader) menuHeader->OnMenuClose();
}

void GameEngineMenu::OnMenuClosed() {
    GetNode().SetActive(false);
    CanvasGroup().alpha = initialCanvasAlpha;
}

void GameEngineMenu::FadeOutHeader() {
    if (menuHeader) menuHeader->FadeOutPanel(0);
}

void GameEngineMenu::RunCallback(std::function<void()> MenuCallbacks::*callback) const {
    // A copy, because it may show this menu again and so replace itself.
    if (const std::function<void()> run = callbacks.*callback) run();
}

void GameEngineMenu::RunOnMenuOpen() {
    OnMenuOpen();
    RunCallback(&MenuCallbacks::onMenuOpen);
}

void GameEngineMenu::RunOnMenuOpened() {
    OnMenuOpened();
    RunCallback(&MenuCallbacks::onMenuOpened);
}

void GameEngineMenu::RunOnMenuClose() {
    // Set before the hook runs: if the hook shows this menu again, ShowMenu must not run the hook
    // a second time.
    onMenuCloseCalled = true;
    OnMenuClose();
    RunCallback(&MenuCallbacks::onMenuClose);
}

void GameEngineMenu::RunOnMenuClosed() {
    // Cleared before the hook and the callback, so either may show this menu again without it
    // being taken for one that is still closing.
    IsClosing = false;
    onMenuClosedCalled = true;
    OnMenuClosed();
    RunCallback(&MenuCallbacks::onMenuClosed);
}

void GameEngineMenu::OnMenuAudioAnimationEvent() {
    if (audioClipOpen) GameEngineAudio::Instance()->PlayOneShot(audioClipOpen, true, 1);
}

void GameEngineMenu::DisableMenuAnimator() {
    // The opened hook may have closed the menu again before it asked for this.
    if (!IsClosing) GetNode().Require<Animator>().SetEnabled(false);
}

void GameEngineMenu::AddInitialSelectable(ui::Selectable* selectable) {
    if (selectable) initialSelectables.emplace_back(selectable);
}

void GameEngineMenu::RemoveInitialSelectable(ui::Selectable* selectable) {
    const auto found = std::ranges::find(initialSelectables, selectable, &Handle<ui::Selectable>::Get);
    // A null argument could match an emptied handle, which the first test leaves in the list. Of
    // duplicates, one goes per call.
    if (selectable && found != initialSelectables.end()) initialSelectables.erase(found);
}

void GameEngineMenu::FocusInitialSelectable() {
    // The plain node is a fallback, used when no candidate accepts the selection.
    if (!GameEngineFocusable::FocusNextSelectable(initialSelectables))
        GameEngineInput::SelectObject(initialSelectedObject.Get());
}

void GameEngineMenu::DisableNavigation() {
    // Remembered before the popup takes the selection, so that EnableNavigation can give it back.
    lastSelectedObject = GameEngineInput::selectedObject();
    for (auto* focusable : GetNode().GetAllInChildren<GameEngineFocusable>()) {
        auto* button = focusable->GetNode().Get<ui::Button>();
        // One that is still suspended would save "none", and never navigate again.
        if (!button || std::exchange(focusable->disableNavigation, true)) continue;
        focusable->savedNavigation = std::exchange(button->navigation.mode, ui::NavigationMode::None);
    }
}

void GameEngineMenu::EnableNavigation() {
    for (auto* focusable : GetNode().GetAllInChildren<GameEngineFocusable>()) {
        auto* button = focusable->GetNode().Get<ui::Button>();
        if (!button) continue;
        // A button with nothing saved keeps its present mode.
        button->navigation.mode = focusable->savedNavigation.value_or(button->navigation.mode);
        focusable->disableNavigation = false;
    }
    if (lastSelectedObject) GameEngineInput::SelectObject(lastSelectedObject.Get());
    navigationJustEnabled = true;
}

void GameEngineMenu::ShowSpinner(const std::optional<std::string>& text, float timeout) {
    SetInput(false);
    spinnerTimeout = timeout;
    // A spinner that is already up is reused: the call replaces its timeout, even with none, and
    // its text if one is given.
    if (!panelSpinner) {
        panelSpinner = Templates().Find<GameEnginePanelSpinner>("GameEnginePanelSpinner").Instantiate(&GetNode());
        anySpinnerActive = true;
    }
    if (text) panelSpinner->labelText->SetText(*text);
}

void GameEngineMenu::ShowPurchasingSpinner(const std::optional<std::string>& /*text*/) {
    ShowSpinner("PROCESSING...");
}

void GameEngineMenu::UpdateSpinner(const std::optional<std::string>& text, float timeout) {
    if (!panelSpinner) return;
    if (text) panelSpinner->labelText->SetText(*text);
    // Here kNoTimeout leaves the running countdown alone, whereas in ShowSpinner it means that
    // there is none.
    if (timeout != kNoTimeout) spinnerTimeout = timeout;
}

void GameEngineMenu::HideSpinner() {
    // Without this test, a hide with no spinner up would switch on the input of a menu that is
    // still opening or has closed.
    if (!panelSpinner) return;
    SetInput(true);
    // The handle is emptied before the node is destroyed, so IsSpinnerActive answers false at
    // once.
    std::exchange(panelSpinner, nullptr)->GetNode().Destroy();
    anySpinnerActive = false;
}

}  // namespace fw
