/*
 * Carries out a message's action and closes the popup. Perform is the shared path: it starts a
 * rewarded video, or else completes the message and then goes to the shop or login, opens an
 * address, or just closes. Going back takes this path for a reward message and otherwise closes
 * the message uncompleted. Completion empties the reward currency, so whatever needs the reward
 * has to read it before that.
 */
#include "engine/platform/platform.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/items/bike_definition.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/base/menu_header.h"
#include "game/menus_front/social/menu_login_tarvelle.h"
#include "game/menus_race/messages/menu_notification_popup.h"
#include "game/menus_race/shop/menu_shop.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

using Message = GameEnginePlayerAccountNotification;
using VideoResult = GameEngineAdsRewardedVideoResult;

constexpr int kAutoplayPressPercent = 2;

void ReportReward(const Message& message) {
    // The currency is what marks a message as carrying a reward, so this has to run before
    // Complete clears it.
    if (message.RewardCurrency.empty() || message.AnalyticsName.empty()) return;
    GameEngineAnalytics::Instance()->VirtualCurrencyChanged(message.RewardCurrencyValue, message.RewardCurrency,
                                                            nullptr, message.TypeName(), message.AnalyticsName);
}

/// The server pays once, so a message that stays in the message center must stop promising its reward.
void Complete(Message& message) {
    message.MarkComplete(true);
    // The exchange empties the currency and tests its old value in one step, so a message without
    // a reward, or one completed before, keeps its label.
    if (!std::exchange(message.RewardCurrency, {}).empty()) message.ActionLabel = "OK";
}

void OpenShop(MenuManager& manager, const Message& message) {
    MenuShop& shop = *manager.menuItems;
    manager.ShowMenu(&shop);
    if (message.Action == "StoreItems") {
        shop.selectedCategoryNode = nullptr;
        // The cast gives null when the message has no item or one that is not a bike.
        shop.ShowCategoryFor("Bike", dynamic_cast<BikeDefinition*>(message.ItemDefinition), true, 0);
    } else {
        // HandOver lets only three actions through to here, so what is neither StoreItems nor
        // StoreCoin must be StoreCash.
        shop.ShowCurrency(message.Action == "StoreCoin" ? currency::kCoins : currency::kCash, std::nullopt, false, 0);
    }
}

void OpenLogin(MenuManager& manager, bool startSocialLogin) {
    MenuLoginTarvelle& login = *manager.menuLoginTarvelle;
    MenuCallbacks callbacks;
    // The Facebook login waits for the menu to have opened; for LoginUser the callback stays empty
    // and the player chooses.
    if (startSocialLogin) callbacks.onMenuOpened = login.Bind(&MenuLoginTarvelle::OnLoginFacebook);
    manager.PushMenu(&login, std::move(callbacks));
}

}  // namespace

void MenuNotificationPopup::OnActionClicked() {
    GameEngineAudio::Instance()->Click();
    PerformAction();
}

void MenuNotificationPopup::OnBackClicked() {
    if (notification->Type == Message::Reward)
        Perform(true);
    else
        CloseUncompleted();
}

void MenuNotificationPopup::Perform(bool closeWithoutVideo) {
    // Held here, because closing may bring up the next message.
    const NotificationPtr message = notification;
    ReportReward(*message);
    if (message->Action == "WatchVideo") return WatchVideo(closeWithoutVideo);

    Complete(*message);
    // HandOver has already popped this popup when it answers true, so falling through would pop
    // the menu that it has just opened.
    if (HandOver()) return;
    if (message->Action == "OpenURL") GetPlatform().OpenAddress(GameEngine::MakeAffiliateLink(message->ActionParam));
    menuManager->PopMenu();
}

bool MenuNotificationPopup::HandOver() {
    // Keeps the message alive across the pop below, because action is a reference into it.
    const NotificationPtr message = notification;
    const std::string& action = message->Action;
    const bool toShop = action == "StoreCoin" || action == "StoreCash" || action == "StoreItems";
    const bool toLogin = action == "LoginUser" || action == "LinkToFacebook";
    if (!toShop && !toLogin) return false;

    menuManager->PopMenu(true);
    if (toShop)
        OpenShop(*menuManager, *message);
    else
        OpenLogin(*menuManager, action == "LinkToFacebook");
    return true;
}

void MenuNotificationPopup::WatchVideo(bool closeWithoutVideo) {
    const auto onDone = [this, closeWithoutVideo](VideoResult result, const auto* /*error*/) {
        // Only going back sets closeWithoutVideo. The popup then closes if there is no video or it
        // fails, so the player isn't held there; after a press on the action button it stays open
        // for another try.
        if (!closeWithoutVideo || (result != VideoResult::NoVideo && result != VideoResult::Error)) return;
        HideSpinner();  // its time-out would not run on a closed popup
        CloseUncompleted();
    };
    GameEngineAds::Instance()->ShowRewardedVideo(
        *this, "Notification", [this] { OnVideoWatched(); }, onDone);
}

void MenuNotificationPopup::OnVideoWatched() {
    menuManager->PopMenu(true);
    Complete(*notification);

    const StoreItemPtr& gift = notification->StoreItem;
    // Only a store item priced at exactly 0 goes on to be purchased here; a named RewardItem rules
    // that out.
    if (!notification->RewardItem.empty() || !gift || gift->prices.purchasePrice != 0) return;
    ShowPurchasingSpinner();
    // Takes any arguments, so one callback serves both outcomes of the purchase.
    const auto hideSpinner = Bind([this](const auto&... /*error*/) { HideSpinner(); });
    PlayerAccount::Instance()->PurchaseItem(gift, hideSpinner, hideSpinner);
}

void MenuNotificationPopup::CloseUncompleted() {
    auto* header = GetScene().Find<MenuHeader>();
    if (header && notification->CanShowInMessageCenter()) header->AnimateAddMessageCenter();

    GameEngineAudio::Instance()->Click();
    notification->MarkComplete(false);
    menuManager->PopMenu();
}

void MenuNotificationPopup::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    // Going back reaches Perform with closeWithoutVideo for a reward, so a missing video can't
    // hold up an automatic run.
    if (AutoplayDraws(kAutoplayPressPercent)) OnBackClicked();
}

}  // namespace fw
