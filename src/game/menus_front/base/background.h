#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace fw {

/// The menu scene's backdrop: the title picture with its inlays, or the picture behind all other menus.
class Background : public Component {
public:
    Required<ui::Image> background;
    Required<ui::Image> backgroundAfterMainMenu;  // never tinted
    std::vector<Handle<ui::Image>> backgroundInlays;
    float blurTransitionSpeed = 1;    // s
    float normalTransitionSpeed = 1;  // s
    Color colorNormal = kWhite;
    Color colorBlurred = kWhite;

    void ShowMainMenu(bool showMain);
    void ShowBlurred(bool animated) { Tint(colorBlurred, animated ? blurTransitionSpeed : 0); }
    void ShowNormal(bool animated) { Tint(colorNormal, animated ? normalTransitionSpeed : 0); }

private:
    void OnCreate() override { ShowMainMenu(false); }
    std::vector<ui::Image*> TitlePictures() const;
    void Tint(Color color, float seconds);
};

}  // namespace fw
