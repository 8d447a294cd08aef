#include "game/menus_front/base/background.h"

#include "engine/ui/tweens.h"

namespace fw {

std::vector<ui::Image*> Background::TitlePictures() const {
    std::vector<ui::Image*> pictures{background.Get()};
    pictures.insert(pictures.end(), backgroundInlays.begin(), backgroundInlays.end());
    return pictures;
}

void Background::ShowMainMenu(bool showMain) {
    for (ui::Image* picture : TitlePictures()) picture->GetNode().SetActive(showMain);
    backgroundAfterMainMenu->GetNode().SetActive(!showMain);
}

void Background::Tint(Color color, float seconds) {
    for (ui::Image* picture : TitlePictures()) {
        if (seconds <= 0) picture->color = color;
        // Also for a change at once, so that it replaces one that is still running.
        ui::TintTo(*picture, color, seconds);
    }
}

}  // namespace fw
