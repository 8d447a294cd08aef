/*
 * Builds the pause window: a column of choices on the left, wired to MenuPause, and a table of
 * controls on the right. The table is made column by column: AddColumn walks the list from
 * Controls and lets a Fill function draw the cell for its kind of input. Rows line up across
 * columns because headings and cells have fixed heights. Columns and rows that do not apply are
 * hidden by ShowWhile, which asks its condition again as the game runs.
 */
#include "content/screens/race_screen_parts.h"
#include "engine/ui/font.h"
#include "game/foundation/game_engine_input.h"
#include "game/items/game_engine_item_definition.h"
#include "game/menus_race/race/menu_pause.h"
#include "game/race/game.h"
#include "game/race/global.h"

namespace fw::content::race_screen {
namespace {

using kit::Align;
using kit::Margins;

constexpr Vec2 kWindowSize{880, 380};
constexpr float kButtonsWidth = 280;
// With a heading of 30, six rows take 30 + 6 * 48 = 318 of the window's 380, and five take 270.
constexpr float kCellHeight = 48;  // six rows fit once the cameras are owned

/// A row of the table of controls.
struct Control {
    const char* name;
    const char* touchIcon;
    std::vector<std::string> keys;
    // One letter is drawn as a round button, anything longer as a badge.
    std::string padButton;
    bool needsCameras = false;
};

std::vector<Control> Controls() {
    // Joined into one string so that the four arrows share a single key cap.
    const std::string arrows =
        ui::Icon("arrow-left") + ui::Icon("arrow-up") + ui::Icon("arrow-down") + ui::Icon("arrow-right");
    return {{"STEER", "cursor-move", {arrows, "WASD"}, "L STICK"},
            {"JUMP", "chevron-double-up", {"SPACE"}, "A"},
            {"PUMP", "chevron-double-down", {"SHIFT"}, "X"},
            {"CAMERA", "video", {"C"}, "Y", true},
            {"PAUSE", "pause", {"ESC"}, "START"},
            {"MENUS", "cursor-pointer", {arrows, "ENTER"}, "D-PAD"}};
}

bool OwnsCameras() {
    // Needs Global and its game to exist; a missing item counts as not owned.
    const GameEngineItemDefinition* item = Global::global()->game->itemCameraSwitch;
    return item && item->IsMaxiumumOwned();
}

void FillNameCell(Node& cell, const Control& control) {
    kit::Grow(kit::Label(cell, kit::kHeading.Sized(20).Left(), control.name));
}

void FillTouchCell(Node& cell, const Control& control) {
    ui::Image& disc = kit::Size(kit::Patch(cell, "Disc", kit::kNavyLight, ui::kFullyRound), Vec2{38});
    disc.shape.outlineWidth = 2;
    kit::Icon(disc, control.touchIcon, 24);
}

void FillKeyCell(Node& cell, const Control& control) {
    for (const std::string& key : control.keys) kit::KeyCap(cell, key, 30);
}

void FillGamepadCell(Node& cell, const Control& control) {
    if (control.padButton.size() == 1)
        PadButton(cell, control.padButton, 34);
    else
        kit::Badge(cell, control.padButton, kit::kQuiet.color, 28);
}

ui::Image& AddColumn(Node& table, const char* heading, float share, void (*fillCell)(Node&, const Control&)) {
    ui::Image& column = kit::Grow(kit::Patch(table, "Column", kClear), share);
    kit::AsColumn(column, 0, Align::Center);
    kit::Height(kit::Label(column, kit::kCaption.Sized(15), heading), 30);
    for (const Control& control : Controls()) {
        Node& cell = kit::Height(kit::Row(column, 6), kCellHeight).GetNode();
        fillCell(cell, control);
        // Done for the cell in each column, so the whole row comes and goes together.
        if (control.needsCameras) ShowWhile(cell, OwnsCameras);
    }
    return column;
}

void AddControlsTable(MenuPause& menu, Node& body) {
    // Leaves the left free for the choices, which AddChoices docks there at kButtonsWidth.
    Node& table = kit::Fill(kit::Well(body, "Controls"), {.left = kButtonsWidth + kit::kMargin}).GetNode();
    kit::AsRow(table, 0, Align::Center, Margins::Symmetric(22, 0));
    AddColumn(table, "", 1, FillNameCell);
    ShowWhile(AddColumn(table, "TOUCH", 0.9f, FillTouchCell), GameEngineInput::hasTouch);
    ShowWhile(AddColumn(table, "KEYS", 1.9f, FillKeyCell), GameEngineInput::hasKeyboard);
    // Gets no ShowWhile: the menu is handed the column itself.
    menu.joypad = AddColumn(table, "GAMEPAD", 1.1f, FillGamepadCell);
}

void AddChoices(MenuPause& menu, Node& body) {
    auto& column = kit::Dock(kit::Column(body, 14, Align::Center), Align::Left, kButtonsWidth);
    menu.labelPause = kit::Height(kit::Label(column, kit::kTitle.Sized(48), "PAUSED"), 64);
    menu.buttonResume = kit::Button(column, "Resume", "RESUME", kit::kPrimary.Sized(kButtonsWidth, 68), "play");
    menu.buttonRestart = kit::Button(column, "Restart", "RESTART", kit::kSecondary, "replay");
    menu.buttonBack = kit::Button(column, "Back", "LEAVE", kit::kQuiet, "exit-to-app");
    menu.labelBack = kit::CaptionOf(menu.buttonBack);
    menu.labelAbortHint = kit::Label(column, kit::kParagraph.Sized(18).Colored(kit::kGold),
                                     "* The race is still on. If you give up, you lose it.");

    kit::OnClick(*menu.buttonResume, menu, &MenuPause::OnResumeClicked);
    kit::OnClick(*menu.buttonRestart, menu, &MenuPause::OnRestartClicked);
    kit::OnClick(*menu.buttonBack, menu, &MenuPause::OnBackToMenuClicked);
    // The HUD's pause button answers to the Pause shortcut too, so one key serves both.
    kit::Shortcut(*menu.buttonResume, "UICancel").keys.push_back("Pause");
    menu.initialSelectables = {menu.buttonResume};
}

}  // namespace

MenuPause& AddPauseMenu(Node& layer) {
    auto& menu = kit::BareMenu<MenuPause>(layer);
    kit::Scrim(menu, 0.5f);
    ui::Image& panel = kit::Panel(kit::Window(menu, kWindowSize));
    // Fully opaque, so that nothing shows through behind the table's small text.
    panel.color.a = 1;
    Node& body = kit::Fill(kit::Area(panel, "Body"), Margins::All(kit::kMargin));
    AddChoices(menu, body);
    AddControlsTable(menu, body);
    return menu;
}

}  // namespace fw::content::race_screen
