#pragma once

#include "engine/ui/image.h"
#include "game/menu_framework/menu.h"

namespace fw {

/// Switches the graphics quality and the sound, which their services apply and keep.
class MenuOptions : public Menu {
public:
    Required<ui::Image> imageQualityLow, imageQualityMedium, imageQualityHigh;
    Required<ui::Image> imageSoundOn, imageSoundOff;
    Color colorInactiveSettingsButton = kWhite;
    Color colorActiveSettingsButton = kWhite;

    void OnMenuOpen() override;
    void UpdateOptions();

    void OnQualityChanged(int quality);
    void OnAudioChanged(bool isOn);
    void OnBackClicked();
    /// Progress lives on the server, so this only clicks.
    void ResetGameProgress();

private:
    /// None for a level that has no option.
    ui::Image* ChosenQuality() const;
};

}  // namespace fw
