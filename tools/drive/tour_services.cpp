/*
 * Walks the legs for messages and promotions. Some popups are reached by script lines, as a player
 * meets them; the reward, the sale message and the test adverts are created here and shown
 * directly. Each helper takes down what it put up, so that the next step finds the menu that was
 * there before. The promotions leg also runs TourShopActions, which begins and ends in the main
 * menu.
 */
#include "drive/tour.h"
#include "game/account/player_account.h"
#include "game/items/game_engine_store.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_race/messages/menu_notification_popup.h"
#include "game/services/ads/ad_canvases.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/popups/menu_reward_popup.h"

namespace fw::drive {
namespace {

void ShootRankUp(Tour& tour) {
    MenuRewardPopup& popup = *MenuManager::Current()->menuRewardPopup;
    tour.Push(popup);
    // The popup is pushed first and filled afterwards. The two seconds below and Shoot's own give
    // it three before the picture.
    popup.ShowReward({.Title = "RANK UP!",
                      .Description = "You have reached rank 5.",
                      .Currency = {{"CN", 230}, {"CA", 3}, {"SP", 1}},
                      .Items = {"mudlark"}});
    tour.Run("wait 2");
    tour.Shoot();
    MenuManager::Current()->PopMenu();
}

/// The backend sends no such message, so it is made here.
void ShootSale(Tour& tour) {
    const auto sale = std::make_shared<GameEnginePlayerAccountNotification>();
    sale->TopHeader = "SALE";
    sale->Title = "$ITEMNAME$";
    sale->Message = "Fill your pockets for less, today only.";
    sale->ActionLabel = "BUY";
    sale->PurchaseStoreId = "Coins";
    sale->PurchaseItem = "coins_3";
    sale->ShowOriginalPrice = true;
    sale->OriginalPriceOverride = "90 CA";
    // Both calls come once the fields above are filled, and before the popup gets the message.
    sale->InitNotification();
    sale->ConfigureStore();

    MenuNotificationPopup& popup = *MenuManager::Current()->menuNotificationPopup;
    tour.Push(popup);
    popup.ShowNotification(sale);
    tour.Shoot("MenuNotificationPopupSale");
    tour.Run("tap Back\nwait 0.5");
}

void ShootTestAdverts(Tour& tour) {
    const GameEngineAds& ads = *GameEngineAds::Instance();
    ads.templateInterstitialCanvas.Instantiate();
    tour.Shoot("GameEngineInterstitialCanvas");
    tour.Run("tap CLOSE");
    ads.templateRewardedCanvas.Instantiate();
    tour.Shoot("GameEngineRewardedCanvas");
    tour.Run("tap ABORT");
    // The two canvases above are closed by their own buttons; the banner is not tapped, so its
    // node is kept and destroyed by hand, or it would stay in later pictures.
    Node& banner = ads.templateBannerCanvas.Instantiate().GetNode();
    tour.Shoot("GameEngineBannerCanvas");
    banner.Destroy();
}

}  // namespace

void TourMessages(Tour& tour) {
    tour.BeginAsRegular();
    tour.Run("tap Messages\nwait-menu MenuMessageCenter\ntap \"NewsEntry(Clone)\"\nwait-menu MenuNotificationPopup");
    tour.Shoot();
    tour.Run("tap Action\nwait-menu MenuMessageCenter");
    tour.Shoot();
    ShootSale(tour);
    ShootRankUp(tour);

    // The last wait names the offer popup itself, so the tour leaves it open. During a wait for
    // another menu it would be closed.
    tour.Run("regular 1200\ntap PLAY\nwait-menu MenuGameMode\ntap Offer\nwait-menu MenuOfferPopup");
    tour.Shoot();
}

void TourPromotions(Tour& tour) {
    tour.Run("regular\ntap MoreGames\nwait-menu GameEngineMoreGamesMenu");
    tour.Shoot();
    tour.Run("tap Back\nwait-menu MenuMain");
    TourShopActions(tour);
    ShootTestAdverts(tour);

    tour.Run("clock +600\ntap PLAY\nwait-text \"RIDING TIP\"\nwait 1");
    tour.Shoot("AdvertCard");
    // Only waits here: a tap would make the tour close the newsfeed before it is pictured.
    tour.Run("wait 5");
    tour.Shoot("GameEngineNewsfeedMenu");
}

}  // namespace fw::drive
