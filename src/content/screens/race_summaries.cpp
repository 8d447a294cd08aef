/*
 * Builds the two menus that stand over the HUD at the end of a run: one with restart and continue,
 * one with a winner label and continue alone. Both start as a bare menu on the given layer, get a
 * banner at the top and a button row at the bottom right, and then receive the widgets in their
 * own fields. The HUD lends its taunt button and chat panel, so its buttonTaunt has to be set
 * before either menu is built.
 */
#include "content/screens/race_screen_parts.h"
#include "game/menus_race/race/menu_summary.h"

namespace fw::content::race_screen {
namespace {

using kit::Align;
using kit::Margins;

/// It takes the place of the HUD's buttons, and leaves the podium in view.
ui::Label& AddBanner(Menu& menu, std::string text) {
    // The width of 0 is only a start: FitContent widens the plate to its icon and text, while the
    // height stays at kTouchSize.
    ui::Image& plate = kit::Place(Glass(kit::Sheet(menu), "Banner"), Align::Top, {0, -kEdge}, {0, kit::kTouchSize});
    kit::FitContent(kit::AsRow(plate, 10, Align::Center, Margins::Symmetric(22, 0)), true, false);
    kit::Icon(plate, "flag-checkered", 32, kit::kGold);
    return kit::Label(plate, kit::kHeading, std::move(text));
}

Node& AddButtonRow(Menu& menu) {
    auto& row = kit::Row(kit::Sheet(menu), 16, Align::BottomRight);
    return kit::Dock(row, Align::Bottom, 72, Margins::All(kit::kMargin)).GetNode();
}

/// The cancel action presses it too, unless there is a taunt panel to close first.
ui::Button& AddContinueButton(Menu& menu, Node& row, HUD& hud) {
    ui::Button& button = kit::Button(row, "Continue", "CONTINUE", kit::kPrimary.Sized(270, 72), "chevron-right");
    auto& cancel = menu.GetNode().Add<GameEngineKeyHandler>();
    cancel.keys = {"UICancel"};
    // The key has to work while another button, such as Restart or the taunt button, holds the
    // selection.
    cancel.onlyIfSelected = false;
    // The chat panel is looked at when the key goes down, not now. Both captures are references,
    // so the HUD and the button must live as long as this handler can fire.
    cancel.onKeyDown.Add(&menu, [&hud, &button] { hud.panelChat->IsActive() ? hud.OnTauntClicked() : button.Click(); });
    menu.initialSelectables = {button, hud.buttonTaunt};
    return button;
}

}  // namespace

MenuSummary& AddSummaryMenu(Node& layer, HUD& hud) {
    auto& menu = kit::BareMenu<MenuSummary>(layer);
    AddBanner(menu, "TRAINING DONE");
    Node& row = AddButtonRow(menu);
    ui::Button& restart = kit::Button(row, "Restart", "RESTART", kit::kSecondary, "replay");
    menu.buttonRestart = kit::OnClick(restart, menu, &MenuSummary::OnRestartClicked);
    menu.buttonBack = kit::OnClick(AddContinueButton(menu, row, hud), menu, &MenuSummary::OnBackToMenuClicked);
    return menu;
}

MenuSummaryMultiplayer& AddBattleSummaryMenu(Node& layer, HUD& hud) {
    auto& menu = kit::BareMenu<MenuSummaryMultiplayer>(layer);
    // The banner's label becomes labelWinner, so the menu can write over this first text.
    menu.labelWinner = AddBanner(menu, "RACE OVER");
    ui::Button& back = AddContinueButton(menu, AddButtonRow(menu), hud);
    menu.buttonBack = kit::OnClick(back, menu, &MenuSummaryMultiplayer::OnBackToMenuClicked);
    return menu;
}

}  // namespace fw::content::race_screen
