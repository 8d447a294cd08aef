/*
 * Builds the leaderboard screen: three tabs in the title row, a side panel about the player's
 * league and a sheet with the board. The tabs share one board and differ in the menu method they
 * call. AddLeaderboardScreen creates the menu first, because the helpers build into its title row
 * and body.
 */
#include "content/screens/social_screens.h"
#include "content/screens/social_widgets.h"
#include "game/menus_front/social/menu_leaderboard.h"
#include "game/menus_front/social/menu_player_profile_popup.h"
#include "game/menus_front/social/panel_leaderboard.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr float kSideWidth = 330;

ui::Button& TournamentTab(MenuLeaderboard& menu, const char* name, const char* caption, const char* icon,
                          void (MenuLeaderboard::*onClick)()) {
    return kit::OnClick(kit::Linkable(kit::Tab(kit::TitleRow(menu), name, caption, icon)), menu, onClick);
}

// Adds a line with an icon to the side panel and returns its empty label, which the caller stores
// in the menu.
ui::Label& Fact(kit::NodeRef column, const char* icon, Color color) {
    auto& well = kit::AsRow(kit::Height(kit::Well(column), 56), 10, Align::Left, Margins::Symmetric(12, 0));
    kit::Icon(well, icon, 28, color);
    return kit::Grow(kit::Label(well, kit::kStrong.Sized(19).Left()));
}

void AddLeagueSide(MenuLeaderboard& menu) {
    auto& side = kit::AsColumn(kit::Dock(kit::Panel(kit::Body(menu)), Align::Left, kSideWidth), 10, Align::Top,
                               Margins::All(20));
    // The rays grow into the height that the fixed lines leave, and the league's picture sits on
    // them.
    ui::Image& rays = kit::Grow(kit::Picture(side, "Rays", kit::RaysPicture()));
    rays.color = kit::kGold.WithAlpha(0.4f);
    menu.imageYourLeague = kit::Size(kit::Picture(rays, "League"), Vec2{160});
    // The trophy is a child of the league's picture, so it stays on top when that picture is
    // changed or recolored.
    kit::Icon(menu.imageYourLeague, "trophy", 72).effects.shadowColor = kBlack.WithAlpha(0.35f);
    menu.labelYourLeagueHeader = kit::Height(kit::Label(side, kit::kHeading.Sized(20).Wrapped()), 56);
    kit::Label(side, kit::kSmall, "Win coins in races to climb.");
    menu.labelBestPlayer = Fact(side, "crown", kit::kGold);
    menu.labelResetTime = Fact(side, "clock", kit::kSky);
}

}  // namespace

void AddLeaderboardScreen(MenuSceneParts& scene) {
    using Board = MenuLeaderboard;
    auto& menu = kit::Screen<Board>(scene.screens, "LEADERBOARDS", "Leaderboard");
    menu.menuHeader = scene.header;
    menu.buttonBack = kit::Linkable(kit::BackButton(menu, &Board::OnBackClicked));
    menu.buttonTournamentDaily =
        TournamentTab(menu, "Daily", "DAILY", "calendar-today", &Board::OnDailyTournamentClicked);
    menu.buttonTournamentWeekly =
        TournamentTab(menu, "Weekly", "WEEKLY", "calendar", &Board::OnWeeklyTournamentClicked);
    menu.buttonTournamentLeague = TournamentTab(menu, "League", "LEAGUE", "shield", &Board::OnLeagueTournamentClicked);
    menu.buttonTournamentBackgroundActive = kit::kOrange;
    menu.buttonTournamentBackgroundInActive = kit::kNavyLight;
    // The tab has to exist before it can be offered as the first selection.
    menu.AddInitialSelectable(menu.buttonTournamentLeague);

    AddLeagueSide(menu);
    // Starts one gap to the right of the side panel, as both lie in the same body.
    ui::Image& sheet = kit::Fill(kit::Panel(kit::Body(menu)), {.left = kSideWidth + kit::kGap});
    Node& board = kit::Fill(kit::Area(sheet, "Leaderboard"), {16, 16, 16, 4});
    // The popup is dereferenced here, so it has to be in the scene before this screen is added.
    menu.panelLeaderboard = AsLeaderboard(board, board, *scene.Find<MenuPlayerProfilePopup>());
    scene.manager.menuLeaderboard = menu;
}

}  // namespace fw::content
