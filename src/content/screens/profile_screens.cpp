/*
 * Builds the player's own profile screen and the popup for a player's profile around the same
 * panel. ProfilePanel makes a group of nodes for each state, which are loaded, loading and user
 * not found, and stores them in PanelProfile. AddIdentity fills the left of the loaded group, and
 * AddRank and AddRecord share what remains on the right. The flags come from
 * GameProfile::Instance(), so the game's profile has to exist before the panel is built.
 */
#include "content/kit/kit.h"
#include "content/screens/player_widgets.h"
#include "content/screens/social_screens.h"
#include "game/items/game_profile.h"
#include "game/items/rank_status.h"
#include "game/menus_front/social/menu_login_tarvelle.h"
#include "game/menus_front/social/menu_player_profile.h"
#include "game/menus_front/social/menu_player_profile_popup.h"
#include "game/menus_front/social/panel_profile.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr Vec2 kProfileSize{860, 320};
constexpr float kIdentityWidth = 280;
constexpr float kBarWidth = 440;

void AddIdentity(PanelProfile& panel, bool canBeShared) {
    ui::Image& card = kit::Dock(kit::Card(panel.panelProfile, "Identity", kit::kBlue), Align::Left, kIdentityWidth);
    kit::Place(kit::Picture(card, "Rays", kit::RaysPicture()), Align::Top, {0, 46}, Vec2{280}).color.a = 0.35f;
    panel.imageProfilePicture = kit::Place(kit::Avatar(card, 144), Align::Top, {0, -22});
    panel.imageCountry = kit::Place(kit::Flag(panel.imageProfilePicture, 48), Align::BottomRight, {10, 0});

    // The portrait starts at 22 and is 144 high, so it ends at 166, and the lines begin 14 below
    // it.
    auto& lines = kit::Fill(kit::Column(card, 4), {16, 16, 180, 0});
    panel.labelUserName = kit::Height(kit::Label(lines, kit::kStrong.Sized(28)), 36);
    panel.labelPlayerAccountID = kit::Label(lines, kit::kBody.Sized(18));
    Node& purse = kit::Height(kit::Area(lines, "Purse"), 36);
    // The coin hangs 38 to the left of the text and is 32 wide, which leaves a gap of 6. The label
    // is moved right by 18, about half of those 38, so that coin and amount look centred together.
    // The label fits its text, so the coin stays beside it however long the amount is.
    panel.labelCoins =
        kit::FitContent(kit::Place(kit::Label(purse, kit::kHeading.Colored(kit::kGold)), Align::Center, {18, 0}));
    kit::Place(kit::Picture(panel.labelCoins, "Coin", kit::CurrencyPicture("CN")), Align::Left, {-38, 0}, Vec2{32});
    // Without sharing, the card doesn't become a button and `labelTouchToShare` keeps its default
    // value.
    if (!canBeShared) return;

    panel.labelTouchToShare = kit::Label(lines, kit::kSmall.Colored(kWhite.WithAlpha(0.75f)), "Tap to share your ID");
    kit::OnClick(kit::AsButton(card), panel, &PanelProfile::OnShareClicked).pressedScale = 0.985f;
}

void AddRank(PanelProfile& panel, Node& side) {
    ui::Image& well = kit::Dock(kit::Well(side), Align::Top, 108);
    panel.rankStatus = kit::Place(RankBadge(well, 88), Align::Left, {12, 0});
    // The league and the XP share one line above the bar. The league's box has the bar's width and
    // right margin, so its left-aligned text starts where the bar starts, and the XP is
    // right-aligned to the bar's other end.
    panel.labelLeague =
        kit::Place(kit::Label(well, kit::kHeading.Left()), Align::TopRight, {-16, -18}, {kBarWidth, 32});
    panel.labelXP = kit::Place(kit::Label(well, kit::kHeading.Sized(20).Right().Colored(kit::kSky)), Align::TopRight,
                               {-16, -18}, {160, 32});
    const kit::BarParts bar = kit::Bar(well, kit::kSky, 22);
    bar.frame.color = kit::kNavyLight;
    panel.xpBarFrame = kit::Place(bar.frame, Align::BottomRight, {-16, 22}, {kBarWidth, 22}).GetBox();
    // The fill starts with no width, and the panel gets its box and the frame's to size one
    // against the other. Its height of 18 in a frame of 22, and its start at 2, leave a rim of 2.
    panel.xpBarFill = kit::Place(bar.fill, Align::Left, {2, 0}, {0, 18}).GetBox();
}

// Returns the label for the value, still empty, while the caption is fixed. The icon ends at 16 +
// 48 = 64, and both texts start at 78.
ui::Label& Statistic(kit::NodeRef row, const char* icon, Color color, const char* caption) {
    ui::Image& well = kit::Height(kit::Grow(kit::Well(row)), 94);
    kit::Place(kit::Icon(well, icon, 48, color), Align::Left, {16, 0});
    kit::Dock(kit::Label(well, kit::kCaption.Sized(15).Left(), caption), Align::Top, 22, {78, 8, 18, 0});
    return kit::Dock(kit::Label(well, kit::kHeading.Left()), Align::Bottom, 36, {78, 8, 16, 0});
}

void AddRecord(PanelProfile& panel, Node& side) {
    // Two rows of 94 take 188 of these 200, which leaves 12 for the space between them. With the
    // rank's 108 above, 308 of the panel's 320 are used, so a taller row would run into the rank.
    auto& rows = kit::Dock(kit::Column(side), Align::Bottom, 200);
    auto& upper = kit::Row(rows);
    panel.labelWonGames = Statistic(upper, "flag-checkered", kit::kOrange, "RACES WON");
    panel.labelWonCoins = Statistic(upper, "star-circle", kit::kGold, "COINS WON");
    auto& lower = kit::Row(rows);
    panel.labelWonTournaments = Statistic(lower, "trophy", kit::kGreen, "TOURNAMENTS WON");
    panel.labelWonEvents = Statistic(lower, "calendar-check", kit::kPurple, "EVENTS WON");
}

PanelProfile& ProfilePanel(kit::NodeRef parent, bool canBeShared) {
    Node& node = kit::Place(kit::Area(parent, "Profile"), Align::Top, {}, kProfileSize);
    auto& panel = node.Add<PanelProfile>();
    panel.countryFlags = GameProfile::Instance()->countryFlags;
    // The helpers hang their nodes on `panelProfile`, so it has to be set before they are called.
    panel.panelProfile = kit::Area(node, "Loaded");
    AddIdentity(panel, canBeShared);
    Node& side = kit::Fill(kit::Area(panel.panelProfile, "Side"), {.left = kIdentityWidth + kit::kGap});
    AddRank(panel, side);
    AddRecord(panel, side);

    panel.panelLoading = kit::Area(node, "Loading");
    panel.imageSpinner =
        kit::Size(kit::Picture(panel.panelLoading, "Wheel", kit::SpinnerPicture()), Vec2{84}).GetNode();
    panel.labelUserNotFound = kit::Label(node, kit::kHeading.Wrapped().Colored(kit::kMuted));
    // The message has no panel around it, so the label's own node stands in for one.
    panel.panelUserNotFound = panel.labelUserNotFound->GetNode();
    return panel;
}

void AddOwnProfile(MenuSceneParts& scene) {
    using Own = MenuPlayerProfile;
    auto& menu = kit::Screen<Own>(scene.screens, "YOUR PROFILE", "Profile");
    menu.menuHeader = scene.header;
    // The slot's value is read now, so the login popup has to be in the manager before this screen
    // is built.
    menu.menuLoginTarvelle = scene.manager.menuLoginTarvelle;
    menu.AddInitialSelectable(&kit::BackButton(menu, &Own::OnBackClicked));

    // The sheet is 908 by 452: the profile's 860 by 320, with the rest for the margins and the row
    // of 60 at the bottom.
    ui::Image& sheet = kit::Size(kit::Panel(kit::Body(menu)), kProfileSize + Vec2{48, 132});
    Node& inside = kit::Fill(kit::Area(sheet, "Inside"), Margins::All(kit::kMargin));
    menu.panelProfile = ProfilePanel(inside, true);

    auto& row = kit::Dock(kit::Row(inside, 20), Align::Bottom, 60);
    // The hint grows into whatever width the buttons leave, and wraps there.
    menu.labelHint = kit::Grow(kit::Label(row, kit::kCaption.Wrapped().Left()));
    menu.buttonLinkToFacebook =
        kit::OnClick(kit::Button(row, "LinkSocial", "LINK SOCIAL"), menu, &Own::OnLinkToFacebook);
    menu.buttonLinkTarvelleID =
        kit::OnClick(kit::Button(row, "Account", "ACCOUNT", kit::kPrimary, "login"), menu, &Own::OnLinkTarvelleID);
    menu.buttonUnlinkTarvelleID =
        kit::OnClick(kit::Button(row, "LogOut", "LOG OUT", kit::kQuiet, "logout"), menu, &Own::OnUnlinkTarvelleID);
    scene.manager.menuPlayerProfile = menu;
}

void AddProfilePopup(MenuSceneParts& scene) {
    using Popup = MenuPlayerProfilePopup;
    // The popup is 196 higher than the profile, to hold its title and the friend button as well.
    auto& menu = kit::Popup<Popup>(scene.popups, "PLAYER PROFILE", kProfileSize + Vec2{48, 196});
    menu.panelProfile = ProfilePanel(kit::Body(menu), false);
    ui::Button& add = kit::Button(kit::Body(menu), "AddAsFriend", "", kit::kPrimary.Sized(300), "account-plus");
    menu.buttonAddAsFriend = kit::OnClick(kit::Place(add, Align::Bottom), menu, &Popup::OnAddAsFriendClicked);
    menu.labelAddFriends = kit::CaptionOf(add);
    // The button can take the focus even while it can't be pressed, so it can stay first among the
    // initial selectables in that state too.
    kit::FocusOf(add).selectableIfNotInteractable = true;
    menu.initialSelectables = {add, kit::BackButton(menu, &Popup::OnBackClicked)};
}

}  // namespace

void AddProfileScreens(MenuSceneParts& scene) {
    AddOwnProfile(scene);
    AddProfilePopup(scene);
}

}  // namespace fw::content
