#include "engine/core/log.h"
#include "game/account/player_account.h"
#include "game/menu_framework/game_engine_menu.h"
#include "game/menu_framework/menu_manager.h"

namespace fw {

void GameEngineMenu::SubscribeToAccount() {
    UnsubscribeFromAccount();
    PlayerAccount::onInventoryUpdated.Add(this, &GameEngineMenu::OnInventoryUpdated);
    PlayerAccount::onOfferReceived.Add(this, &GameEngineMenu::OnOfferReceived);
    PlayerAccount::onRewardReceived.Add(this, &GameEngineMenu::OnRewardReceived);
    PlayerAccount::onNotificationReceived.Add(this, &GameEngineMenu::OnNotificationReceived);
    PlayerAccount::onSpinWheelConfigurationReceived.Add(this, &GameEngineMenu::OnSpinWheelConfigurationReceived);
}

void GameEngineMenu::UnsubscribeFromAccount() {
    PlayerAccount::onInventoryUpdated.Remove(this, &GameEngineMenu::OnInventoryUpdated);
    PlayerAccount::onOfferReceived.Remove(this, &GameEngineMenu::OnOfferReceived);
    PlayerAccount::onRewardReceived.Remove(this, &GameEngineMenu::OnRewardReceived);
    PlayerAccount::onNotificationReceived.Remove(this, &GameEngineMenu::OnNotificationReceived);
    PlayerAccount::onSpinWheelConfigurationReceived.Remove(this, &GameEngineMenu::OnSpinWheelConfigurationReceived);
}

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

void GameEngineMenu::OnMenuPoped(GameEngineMenu* popedMenu) {
    if (NotificationIsMenu(popedMenu)) NotificationShow();
}

std::vector<const GameEngineMenu*> GameEngineMenu::NotificationPopups() const {
    if (!menuManager) return {};
    std::vector<const GameEngineMenu*> popups = {};
    std::erase(popups, nullptr);
    return popups;
}

bool GameEngineMenu::NotificationIsShown() const {
    return std::ranges::any_of(NotificationPopups(), &GameEngineMenu::IsOpen);
}

bool GameEngineMenu::NotificationIsMenu(const GameEngineMenu* menu) const {
    return std::ranges::count(NotificationPopups(), menu) > 0;
}

bool GameEngineMenu::NotificationIsTypeAllowed(int type) const {
    return menuManager && (type & notificationsAllowed) != 0 && !NotificationIsShown();
}

bool GameEngineMenu::NotificationShow() {
    if (!_notificationsEnabled || !IsOpen() || !menuManager || menuManager->CurrentMenu != this) return false;
    return NotificationShowNotification() || NotificationShowReward() || NotificationShowOffer() ||
           NotificationShowWheel() || NotificationShowChallengeRequest();
}

bool GameEngineMenu::NotificationShowNotification() {
    return false;
}

bool GameEngineMenu::NotificationShowReward() {
    return false;
}

bool GameEngineMenu::NotificationShowOffer() {
    return false;
}

bool GameEngineMenu::NotificationShowWheel() {
    if (!NotificationIsTypeAllowed(NotificationType::Wheel) || !menuManager->menuWheel) return false;
    const SpinConfigurationPtr spin = PlayerAccount::Instance()->SpinGetSpinnable();
    if (!spin || spin->cancelled) return false;
    menuManager->ShowMenu(menuManager->menuWheel);
    return true;
}

bool GameEngineMenu::NotificationShowChallengeRequest() {
    return false;
}

}  // namespace fw
