#include "drive/tour.h"

namespace fw::drive {

void TourShop(Tour& tour) {
    tour.BeginAsRegular();
    tour.Run("tap Bikes\nwait-menu MenuShop");
    tour.Shoot();
    tour.Run("tap mudlark");
    tour.Shoot("MenuShop-bike-for-sale");
    tour.Run("tap Buy\nwait-menu MenuRewardPopup");
    tour.Shoot("MenuShop-bought");
    tour.Run("tap COLLECT\nwait 0.5\ntap phoenix");
    tour.Shoot("MenuShop-bike-locked");
    tour.Run("tap RIDERS\nwait 0.5\ntap poppy");
    tour.Shoot("MenuShop-riders");
    tour.Run("tap shade\nwait 0.5\ntap Buy\nwait-text \"INSUFFICIENT CASH\" 2");
    tour.Shoot("MenuShop-insufficient-cash");

    for (const std::string page : {"Coins", "Cash", "Offers"}) {
        tour.Run("tap " + page + "Tab");
        tour.Shoot("MenuShop-" + page);
    }
    // The info buttons of the last card and of the second.
    tour.Run("tap 1017 464");
    tour.Shoot("MenuShop-chat-pack");
    tour.Run("tap 810 203");
    tour.Shoot("MenuShop-info");
}

void TourShopActions(Tour& tour) {
    tour.Run("tap PLAY\nwait-menu MenuOfferPopup\ntap Back\nwait-menu MenuGameMode");
    tour.Run("tap Shop\nwait-menu MenuShop\ntap OffersTab\nwait-button \"LIKE US\" 1");
    tour.Shoot("MenuShop-action-offers");
    tour.Run("drag 640 600 640 200 0.5");
    tour.Shoot("MenuShop-action-offers-link");
    tour.Run("tap Back\nwait-menu MenuGameMode\ntap Back\nwait-menu MenuMain");
}

void TourWheel(Tour& tour) {
    tour.BeginAsRegular();
    tour.Run("tap Wheel\nwait-menu MenuWheelFortune");
    tour.Shoot("MenuWheelFortune-no-spin");
    tour.Run("tap Back\nclock +86400\nrestart\nwait-text PLAY\ntap PLAY\nwait-menu MenuWheelFortune");
    tour.Shoot();
    tour.Run("tap Back\nwait-menu Dialog");
    tour.Shoot("MenuWheelFortune-question");
    tour.Run("tap SPIN\nwait 0.5");
    tour.Shoot("MenuWheelFortune-spinning");
    tour.Run("wait-menu MenuRewardPopup\nwait 1");
    tour.Shoot("MenuWheelFortune-prize");
    tour.Run("tap COLLECT\nwait-menu MenuWheelFortune\nwait-until spinner == false 3\ntap Back");
    tour.Run("wait-button \"YES, WATCH VIDEO\" 2");
    tour.Shoot("MenuWheelFortune-video-question");

    // A premium spin, bought in the shop, brings the wheel up in its other colours.
    tour.Run("tap \"NO, THANKS\"\nwait-menu MenuGameMode\ntap Shop\nwait-menu MenuShop\ntap OffersTab");
    tour.Run("tap \"PREMIUM SPIN\"\nwait-menu MenuRewardPopup\ntap COLLECT\nwait-menu MenuShop\ntap Back");
    tour.Run("wait-menu MenuWheelFortune 3\nwait-button SPIN 2");
    tour.Shoot("MenuWheelFortune-premium");
}

}  // namespace fw::drive
