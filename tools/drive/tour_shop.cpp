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

    for (const std::string page : {"Coins", "Cash", "Offers"}) {
        tour.Run("tap " + page + "Tab");
        tour.Shoot("MenuShop-" + page);
    }
}

void TourWheel(Tour& tour) {
    tour.BeginAsRegular();
    tour.Run("tap Wheel\nwait-menu MenuWheelFortune");
    tour.Shoot("MenuWheelFortune-no-spin");
    tour.Run("tap Back\nclock +86400\nrestart\nwait-text PLAY\ntap PLAY\nwait-menu MenuWheelFortune");
    tour.Shoot();
    tour.Run("tap Back\nwait-menu Dialog");
    tour.Shoot("MenuWheelFortune-question");
    tour.Run("tap SPIN\nwait 3");
    tour.Shoot("MenuWheelFortune-spinning");
    tour.Run("wait-menu MenuRewardPopup\nwait 1");
    tour.Shoot("MenuWheelFortune-prize");
}

}  // namespace fw::drive
