#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "game/account/network_manager_listener.h"
#include "game/account/notification.h"
#include "game/menu_framework/game_engine_focusable.h"

namespace fw {

namespace ui {
class Group;
}

class Animator;
class GameEnginePanelSpinner;
class MenuHeader;
class MenuManager;

/// Each runs after the hook of its name. They belong to the menu's last show or push.
struct MenuCallbacks {
    std::function<void()> onMenuOpen;
    std::function<void()> onMenuOpened;
    std::function<void()> onMenuClose;
    std::function<void()> onMenuClosed;
};

/// The base of every screen, dialog and popup. Its node carries a group and an animator, and is inactive while the
/// menu is closed. The manager decides when it opens; overrides of the hooks call the base, as a rule first.
class GameEngineMenu : public NetworkManagerListenerBase {
public:
    using NotificationType = GameEnginePlayerAccountNotification::Kind;

    static constexpr float kNoTimeout = -1;

    float openDelayTime = 0;  // s
    bool openImmediateAndSkipAnimation = false;
    float initialCanvasAlpha = 0;
    Sound audioClipOpen;
    bool dontShowNewsFeed = false;
    std::string location;  // names the screen to adverts and analytics; empty for popups
    Handle<MenuHeader> menuHeader;
    Selectables initialSelectables;      // the focus candidates, best first
    Handle<Node> initialSelectedObject;  // when none of them can be selected
    int notificationsAllowed = 0;        // NotificationType bits: the popups that may appear over it

    // Kept by the manager and the life cycle.
    Handle<MenuManager> menuManager;
    Handle<GameEngineMenu> previousMenu;
    MenuCallbacks callbacks;
    bool IsClosing = false;
    bool onMenuCloseCalled = false;
    bool onMenuClosedCalled = false;
    bool navigationJustEnabled = false;  // a popup over this menu was closed in this frame

    ui::Group& CanvasGroup() const;
    Animator* GetAnimator() const;

    bool IsOpen() const;
    void SetIsOpen(bool open);
    bool IsInteractable() const;

    /// Before the open delay.
    virtual void OnMenuOpening();
    /// The open animation begins, and ends.
    virtual void OnMenuOpen();
    virtual void OnMenuOpened();
    /// Inside the manager's call.
    virtual void OnMenuClosing();
    /// The close animation begins, and ends.
    virtual void OnMenuClose();
    virtual void OnMenuClosed();
    /// Before and after a popup covers this menu.
    virtual void OnMenuPush() {}
    virtual void OnMenuPushed() {}
    /// Before and after the popup goes.
    virtual void OnMenuPop(GameEngineMenu* /*popedMenu*/) {}
    virtual void OnMenuPoped(GameEngineMenu* popedMenu);
    virtual void SkipOpenAnimation() {}

    /// Each runs the hook of that name and then its callback.
    void RunOnMenuOpen();
    void RunOnMenuOpened();
    void RunOnMenuClose();
    void RunOnMenuClosed();

    void OnMenuAudioAnimationEvent();
    void DisableMenuAnimator();
    /// Takes the header away at once, if the menu has one.
    void FadeOutHeader();

    void AddInitialSelectable(ui::Selectable* selectable);
    void RemoveInitialSelectable(ui::Selectable* selectable);
    void FocusInitialSelectable();
    virtual void DisableNavigation();
    virtual void EnableNavigation();

    /// The spinner takes the menu's input while it shows. Without a text its label stays as it is.
    virtual void ShowSpinner(const std::optional<std::string>& text = {}, float timeout = kNoTimeout);
    virtual void ShowPurchasingSpinner(const std::optional<std::string>& text = {});
    virtual void UpdateSpinner(const std::optional<std::string>& text, float timeout = kNoTimeout);
    virtual void HideSpinner();
    virtual bool IsSpinnerActive() const { return panelSpinner.Get() != nullptr; }
    /// One flag for all menus: the last spinner to be shown or hidden decides.
    static bool IsAnySpinnerActive() { return *anySpinnerActive; }

    /// While enabled, the current menu shows what is pending for the player, one popup at a time.
    bool notificationsEnabled() const { return _notificationsEnabled; }
    void SetNotificationsEnabled(bool enabled);
    static void NotificationsUpdate();
    /// Answers whether it showed something.
    bool NotificationShow();
    bool NotificationIsTypeAllowed(int type) const;
    bool NotificationIsShown() const;
    bool NotificationIsMenu(const GameEngineMenu* menu) const;
    virtual bool NotificationCanShow(NotificationType) const { return _notificationsEnabled; }
    virtual bool NotificationShowNotification();
    virtual bool NotificationShowReward();
    virtual bool NotificationShowOffer();
    bool NotificationShowWheel();
    virtual bool NotificationShowChallengeRequest();

    // The account's events reach the menu from its open to its closing.
    virtual void OnInventoryUpdated() { NotificationShow(); }
    virtual void OnOfferReceived() { NotificationShow(); }
    virtual void OnRewardReceived() { NotificationShow(); }
    virtual void OnNotificationReceived(const NotificationPtr&) { NotificationShow(); }
    virtual void OnSpinWheelConfigurationReceived() { NotificationShow(); }

    void OnChallengeRequestReceived(const ChallengeRequestPtr&) override { NotificationShow(); }
    virtual void StartRevenge() {}
    virtual void RequestedRevenge(NetworkPlayer&) {}

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    /// A debug build that plays itself presses the menu's buttons here.
    virtual void UpdateAutoplay() {}

private:
    void SetInput(bool on) const;
    void RunCallback(std::function<void()> MenuCallbacks::*callback) const;
    void RequestInterstitial();
    void SubscribeToAccount();
    void UnsubscribeFromAccount();
    std::vector<const GameEngineMenu*> NotificationPopups() const;

    static inline RunLocal<bool> anySpinnerActive;

    Handle<Node> lastSelectedObject;
    Handle<GameEnginePanelSpinner> panelSpinner;
    float spinnerTimeout = 0;  // s left; none at 0 or less
    bool _notificationsEnabled = false;
};

}  // namespace fw
