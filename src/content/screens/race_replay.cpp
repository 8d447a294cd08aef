/*
 * Builds the replay menu: a bar with playback controls, a position slider between two clocks, and
 * buttons to record and to close. Clicks and slider moves go straight to methods of MenuRecord,
 * which also receives the recorder. The bar is a row, so the order of the calls is the order on
 * screen.
 */
#include "content/screens/race_screen_parts.h"
#include "engine/ui/font.h"
#include "game/menus_race/race/menu_record.h"

namespace fw::content::race_screen {
namespace {

using kit::Align;
using kit::Margins;

ui::Button& AddControl(MenuRecord& menu, Node& bar, std::string name, std::string_view icon,
                       void (MenuRecord::*handler)(), Color color = kit::kQuiet.color) {
    return kit::OnClick(kit::IconButton(bar, std::move(name), icon, color), menu, handler);
}

/// Swaps a button's fixed icon for a picture that the menu can change.
ui::Image& WithPicture(ui::Button& button) {
    // Relies on the kit naming the icon's node Icon. It is switched off, not removed, and the new
    // picture is given no sprite here.
    button.GetNode().FindChild("Icon")->SetActive(false);
    return kit::Size(kit::Picture(button, "Picture"), Vec2{34});
}

ui::Label& AddClock(Node& bar) {
    // The fixed width keeps the slider from changing size as the digits change.
    return kit::Width(kit::Label(bar, kit::kHeading.Sized(20), "0:00"), 56);
}

}  // namespace

MenuRecord& AddReplayMenu(Node& layer, const Handle<Recorder>& recorder) {
    auto& menu = kit::BareMenu<MenuRecord>(layer);
    menu.recorder = recorder;
    menu.imagePlay = ui::IconSprite("play");
    menu.imagePause = ui::IconSprite("pause");
    // The pair shows what a press would do: a record sign while off, a stop sign while on.
    menu.imageRecordOff = ui::IconSprite("record", kit::kRed);
    menu.imageRecordOn = ui::IconSprite("stop", kit::kRed);

    Node& sheet = kit::Sheet(menu);
    kit::Place(kit::Badge(sheet, "REPLAY", kit::kRed, 40).pill, Align::Top, {0, -kit::kMargin});
    Node& bar = kit::Dock(Glass(sheet, "Bar"), Align::Bottom, 84, Margins::All(kEdge)).GetNode();
    kit::AsRow(bar, 10, Align::Center, Margins::Symmetric(16, 0));

    menu.buttonRewind = AddControl(menu, bar, "Rewind", "replay", &MenuRecord::PlayRewind);
    menu.buttonPrev = AddControl(menu, bar, "Previous", "step-backward", &MenuRecord::PlaybackPrev);
    menu.buttonPlayPause = AddControl(menu, bar, "Play", "play", &MenuRecord::Play, kit::kOrange);
    menu.buttonNext = AddControl(menu, bar, "Next", "step-forward", &MenuRecord::PlaybackNext);
    menu.labelTimeStart = AddClock(bar);
    menu.sliderPosition = kit::Grow(kit::Slider(bar, "Position"));
    // Positions move in whole steps, so PlaybackSeek is not called with fractions.
    menu.sliderPosition->wholeNumbers = true;
    menu.sliderPosition->onValueChanged.Add(&menu, &MenuRecord::PlaybackSeek);
    menu.labelTimeEnd = AddClock(bar);
    menu.buttonRecord = AddControl(menu, bar, "Record", "record", &MenuRecord::Record);
    menu.buttonClose = AddControl(menu, bar, "Close", "close", &MenuRecord::OnCloseClicked, kit::kBlue);

    menu.picturePlayPause = WithPicture(*menu.buttonPlayPause);
    menu.pictureRecord = WithPicture(*menu.buttonRecord);
    kit::Shortcut(*menu.buttonClose, "UICancel");
    menu.initialSelectables = {menu.buttonPlayPause, menu.buttonClose};
    return menu;
}

}  // namespace fw::content::race_screen
