#include "drive/tour.h"

namespace fw::drive {

void TourFrontMenus(Tour& tour) {
    tour.BeginAsRegular();
    tour.Shoot();

    tour.Run("tap Back\nwait-menu MenuMain\nwait-text PLAY");
    tour.Shoot();
    tour.Run("tap Settings\nwait-menu MenuOptions");
    tour.Shoot();
    tour.Run("tap Back\nwait 0.5\ntap Quit\nwait-menu Dialog");
    tour.Shoot();
}

}  // namespace fw::drive
