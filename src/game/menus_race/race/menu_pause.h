#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menus_race/race/race_exit_menu.h"

namespace fw {

/// Resume, restart or leave. The race goes on once the menu has closed.
class MenuPause : public RaceExitMenu {
public:
    static constexpr std::string_view kGiveUp = "* GIVE UP";

    Required<ui::Button> buttonResume, buttonRestart, buttonBack;
    Required<ui::Label> labelPause;
    Required<ui::Label> labelBack;
    Required<ui::Label> labelAbortHint;
    Required<ui::Image> joypad;  // shown while a gamepad is connected

    void OnResumeClicked();
    void OnRestartClicked();
    /// Leaving a battle or a challenge before its end counts as giving up.
    void OnBackToMenuClicked();

    void OnMenuOpen() override;
    void OnMenuClosing() override;
    void OnMenuClosed() override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateAutoplay() override;
};

}  // namespace fw
