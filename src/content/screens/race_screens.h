#pragma once

#include "engine/scene/node.h"

namespace fw {
class Camera;
class HUD;
class Joypad;
class MenuManager;
class Messages;
class Recorder;
}  // namespace fw

namespace fw::content {

struct RaceScreens {
    MenuManager& menuManager;
    HUD& hud;
    Joypad& joypad;
    Messages& messages;
};

/// Adds to a level scene all that lies over the race: the menu manager and its canvas, the HUD, the touch joypad and
/// the race's menus. `cameraTutor` is set to draw into the lesson's panel, 3 wide to 4 high on a clear background; it
/// should see the teacher alone.
RaceScreens AddRaceScreens(Node& root, Camera& cameraTutor, const Handle<Recorder>& recorder);

}  // namespace fw::content
