/*
 * Puts the race's screens together in layers: joypad on the backdrop, HUD in the header, menus on
 * the screens and popups layers. The tutor camera gets its texture first, because the tutorial
 * panel shows it, and the HUD comes before the menus because it holds them and both summaries take
 * it.
 */
#include "content/screens/race_screens.h"

#include "content/screens/race_screen_parts.h"
#include "engine/render/camera.h"
#include "game/menus_race/race/menu_pause.h"
#include "game/menus_race/race/menu_prepare.h"
#include "game/menus_race/race/menu_record.h"
#include "game/menus_race/race/menu_summary.h"

namespace fw::content {
namespace {

// 192 to 256 is the panel's 3 to 4.
constexpr int kTeacherViewWidth = 192, kTeacherViewHeight = 256;  // pixels

}  // namespace

RaceScreens AddRaceScreens(Node& root, Camera& cameraTutor, const Handle<Recorder>& recorder) {
    using namespace race_screen;

    cameraTutor.target = std::make_shared<Texture>(kTeacherViewWidth, kTeacherViewHeight);
    cameraTutor.background = kClear;

    const kit::MenuScene scene = kit::AddMenuScene(root);
    Joypad& joypad = AddJoypad(scene.backdrop);
    // Above the prepare menu and the summaries, during which its buttons work; below the pause.
    HUD& hud = AddHud(scene.header);
    AddTutorialPanel(hud, cameraTutor.target);
    hud.menuPrepare = AddPrepareMenu(scene.screens);
    hud.menuSummary = AddSummaryMenu(scene.screens, hud);
    hud.menuSummaryMultiplayer = AddBattleSummaryMenu(scene.screens, hud);
    hud.menuPause = AddPauseMenu(scene.popups);
    hud.menuRecord = AddReplayMenu(scene.popups, recorder);
    return {scene.manager, hud, joypad, AddMessages(hud.GetNode())};
}

}  // namespace fw::content
