#pragma once

// The pieces from which AddRaceScreens is made, and the look that they share.

#include <functional>

#include "content/kit/kit.h"
#include "game/race/hud.h"

namespace fw {
class Joypad;
class Messages;
class Recorder;
}  // namespace fw

namespace fw::content::race_screen {

inline constexpr float kEdge = 16;  // from the screen's edge

/// Where the thumbs rest: from the bottom corners to the middle of each control.
inline constexpr float kStickSize = 170, kActionSize = 116;
inline constexpr Vec2 kStickCenter{150, 140}, kJumpCenter{-104, 222}, kPumpCenter{-104, 90};

/// A dark pane on which text can be read over any course.
ui::Image& Glass(kit::NodeRef parent, std::string name, float radius = kit::kPanelRadius);
/// A round pane for one control, with its middle at `center` from the bottom corner on that side.
ui::Image& ControlDisc(kit::NodeRef parent, std::string name, Vec2 center, float size);
/// A gamepad's face button: "A", "X" or "Y".
ui::Image& PadButton(kit::NodeRef parent, const std::string& letter, float size);
/// Keeps the node active exactly while the condition holds.
void ShowWhile(kit::NodeRef node, std::function<bool()> condition);
bool HasGamepad();

Joypad& AddJoypad(Node& layer);
/// Leaves the tutorial's parts and the menus to the calls below.
HUD& AddHud(Node& layer);
Messages& AddMessages(Node& layer);
void AddTutorialPanel(HUD& hud, const TexturePtr& teacherView);

MenuPrepare& AddPrepareMenu(Node& layer);
MenuPause& AddPauseMenu(Node& layer);
MenuSummary& AddSummaryMenu(Node& layer, HUD& hud);
MenuSummaryMultiplayer& AddBattleSummaryMenu(Node& layer, HUD& hud);
MenuRecord& AddReplayMenu(Node& layer, const Handle<Recorder>& recorder);

}  // namespace fw::content::race_screen
