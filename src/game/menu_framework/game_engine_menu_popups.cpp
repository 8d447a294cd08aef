/*
 * Raises popups, or the wheel menu, for items that the player's account holds. The account
 * handlers are registered and removed as one set, and enabling notifications first asks the
 * account to check for news, then tries to show something. NotificationShow tries its sources in a
 * fixed order and stops at the first that has something to show. The type check refuses while a
 * popup is open, and closing a popup tries again, so waiting items appear one after another.
 */
#include "engine/core/log.h"
#include "game/account/network_manager.h"
#include "game/account/player_account.h"
#include "game/menu_framework/game_engine_menu.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/social/menu_challenge_request.h"
#include "game/menus_race/messages/menu_notification_popup.h"
#include "game/services/popups/menu_offer_popup.h"
#include "game/services/popups/menu_reward_popup.h"

namespace fw {

void GameEngineMenu::SubscribeToAccount() {
    // Removing the handlers first keeps a repeated call from adding to earlier registrations.
    UnsubscribeFromAccount();
    PlayerAccount::onInventoryUpdated.Add(this, &GameEngineMenu::OnInventoryUpdated);
    PlayerAccount::onOfferReceived.Add(this, &GameEngineMenu::OnOfferReceived);
    PlayerAccount::onRewardReceived.Add(this, &GameEngineMenu::OnRewardReceived);
    PlayerAccount::onNotificationReceived.Add(this, &GameEngineMenu::OnNotificationReceived);
    PlayerAccount::onSpinWheelConfigurationReceived.Add(this, &GameEngineMenu::OnSpinWheelConfigurationReceived);
}

// Must mirror the list in SubscribeToAccount; a handler added there alone would stay registered
// after this call.
void GameEngineMenu::UnsubscribeFromAccount() {
    PlayerAccount::onInventoryUpdated.Remove(this, &GameEngineMenu::OnInventoryUpdated);
    PlayerAccount::onOfferReceived.Remove(this, &GameEngineMenu::OnOfferReceived);
    PlayerAccount::onRewardReceived.Remove(this, &GameEngineMenu::OnRewardReceived);
    PlayerAccount::onNotificationReceived.Remove(this, &GameEngineMenu::OnNotificationReceived);
    PlayerAccount::onSpinWheelConfigurationReceived.Remove(this, &GameEngineMenu::OnSpinWheelConfigurationReceived);
}

// Enabling takes effect only while the menu is open. Otherwise the flag ends up false, and the
// call has to be repeated once the menu is open. Disabling does not close a popup that is already
// up.
void GameEngineMenu::SetNotificationsEnabled(bool enabled) {
    _notificationsEnabled = enabled && IsOpen();
    if (_notificationsEnabled) {
        NotificationsUpdate();
        NotificationShow();
    } else if (enabled) {
        LogWarning("Menu: Not enabling notifications, menu is not open or closing already ({})", GetNode().name);
    }
}

void GameEngineMenu::NotificationsUpdate() {
    PlayerAccount::Instance()->CheckNotifications();
}

// A closed popup makes room for the next waiting item; the closing of other menus triggers nothing
// here.
void GameEngineMenu::OnMenuPoped(GameEngineMenu* popedMenu) {
    if (NotificationIsMenu(popedMenu)) NotificationShow();
}

std::vector<const GameEngineMenu*> GameEngineMenu::NotificationPopups() const {
    if (!menuManager) return {};
    std::vector<const GameEngineMenu*> popups = {menuManager->menuNotificationPopup, menuManager->menuOfferPopup,
                                                 menuManager->menuRewardPopup, menuManager->menuChallengeRequest};
    // NotificationIsShown calls IsOpen on what is left, so no null may remain. It also makes
    // NotificationIsMenu answer false for null.
    std::erase(popups, nullptr);
    return popups;
}

bool GameEngineMenu::NotificationIsShown() const {
    return std::ranges::any_of(NotificationPopups(), &GameEngineMenu::IsOpen);
}

bool GameEngineMenu::NotificationIsMenu(const GameEngineMenu* menu) const {
    return std::ranges::count(NotificationPopups(), menu) > 0;
}

// Types are bits of a mask: with `notificationsAllowed` at 5, type 4 passes because 4 & 5 is 4,
// and type 2 fails because 2 & 5 is 0. A true answer also means that `menuManager` is set, which
// the show methods rely on.
bool GameEngineMenu::NotificationIsTypeAllowed(int type) const {
    return menuManager && (type & notificationsAllowed) != 0 && !NotificationIsShown();
}

bool GameEngineMenu::NotificationShow() {
    // A menu that is covered by another is not the current one and must not push a popup on top of
    // it.
    if (!_notificationsEnabled || !IsOpen() || !menuManager || menuManager->CurrentMenu != this) return false;
    return NotificationShowNotification() || NotificationShowReward() || NotificationShowOffer() ||
           NotificationShowWheel() || NotificationShowChallengeRequest();
}

bool GameEngineMenu::NotificationShowNotification() {
    const NotificationPtr message = PlayerAccount::Instance()->GetNotificationForTypes(notificationsAllowed);
    // The message may be null, so that is tested before its type is read.
    if (!message || !NotificationIsTypeAllowed(message->Type) || !menuManager->menuNotificationPopup) return false;

    menuManager->PushMenu(menuManager->menuNotificationPopup);
    menuManager->menuNotificationPopup->ShowNotification(message);
    return true;
}

bool GameEngineMenu::NotificationShowReward() {
    // Checked before the account is asked, so no reward is fetched that could not be shown.
    if (!NotificationIsTypeAllowed(NotificationType::Reward) || !menuManager->menuRewardPopup) return false;
    const auto reward = PlayerAccount::Instance()->GetPopupableReward();
    if (!reward) return false;

    menuManager->PushMenu(menuManager->menuRewardPopup);
    menuManager->menuRewardPopup->ShowReward(*reward);
    return true;
}

bool GameEngineMenu::NotificationShowOffer() {
    if (!NotificationIsTypeAllowed(NotificationType::Offer) || !menuManager->menuOfferPopup) return false;
    GameEngineOfferItem* offer = PlayerAccount::Instance()->GetPopupableOffer();
    if (!offer) return false;

    menuManager->PushMenu(menuManager->menuOfferPopup);
    menuManager->menuOfferPopup->ShowOffer(*offer, false);
    return true;
}

bool GameEngineMenu::NotificationShowWheel() {
    if (!NotificationIsTypeAllowed(NotificationType::Wheel) || !menuManager->menuWheel) return false;
    const SpinConfigurationPtr spin = PlayerAccount::Instance()->SpinGetSpinnable();
    if (!spin || spin->cancelled) return false;
    // ShowMenu closes this menu, where the popups only cover it.
    menuManager->ShowMenu(menuManager->menuWheel);
    return true;
}

bool GameEngineMenu::NotificationShowChallengeRequest() {
    if (!NotificationIsTypeAllowed(NotificationType::Challenge) || !menuManager->menuChallengeRequest) return false;
    const ChallengeRequestPtr request = NetworkManager::Instance()->GetChallengeRequest();
    // The popup gets its request before it is pushed, because it can refuse it, and then nothing
    // may open.
    if (!request || !menuManager->menuChallengeRequest->SetChallengeRequest(request)) return false;
    menuManager->PushMenu(menuManager->menuChallengeRequest);
    return true;
}

}  // namespace fw
