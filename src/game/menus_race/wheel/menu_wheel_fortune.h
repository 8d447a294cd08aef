#pragma once

#include <string>

#include "engine/scene/template.h"
#include "game/menu_framework/menu.h"

namespace fw {

class Dialog;
class WheelOfFortune;

/// The screen around the prize wheel. It asks before a free spin is given up, and after one offers another for a video.
class MenuWheelFortune : public Menu {
public:
    Required<ui::Button> buttonBack;
    Required<WheelOfFortune> wheelOfFurtune;
    Template<Dialog> templateDialog;
    bool lastSpinWasFreeSpin = false;  // since the menu opened

    /// Shows the spin that is due, or else the premium wheel.
    void UpdateAvailableSpin();
    void OnBackClicked();
    void BackToMenu(bool playClick);

    // The answers to its two questions.
    void OnSpin(Dialog&);
    void OnMissSpin(Dialog&);
    void WatchVideo(Dialog&);
    void MissWatchVideo(Dialog&);

    void OnMenuOpen() override;

private:
    struct Answer {
        std::string caption;
        void (MenuWheelFortune::*callback)(Dialog&);
    };

    void UpdateAutoplay() override;

    Dialog& Ask(const std::string& header, const std::string& question, const Answer& no, const Answer& yes);
    void AskToSpin();
    void OfferVideoSpin();
    void OnVideoWatched();
};

}  // namespace fw
