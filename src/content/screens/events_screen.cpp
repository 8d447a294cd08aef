/*
 * Builds the online events screen and registers the templates for its cards, tiles and rows. The
 * body holds two panels, a welcome sheet and the events panel, with one bar of buttons below them.
 * Inside the events panel a list of collections stands on the left and a stage on the right, where
 * the card carousel and the side views share the same space. AddEventsScreen fills the menu's
 * links first, since the views read them, then builds from the outside in, as each helper needs
 * the node made before it.
 */
#include "content/screens/dialogs.h"
#include "content/screens/event_screens.h"
#include "engine/render/pictures.h"
#include "game/menus_front/base/dialog.h"
#include "game/menus_front/social/menu_player_profile_popup.h"
#include "game/menus_race/events/event_collection_button.h"
#include "game/menus_race/events/menu_online_challenges.h"
#include "game/menus_race/events/panel_event_collections.h"
#include "game/menus_race/events/panel_event_node.h"
#include "game/menus_race/race/menu_match.h"
#include "game/menus_race/shop/menu_shop.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;
using Events = MenuOnlineChallenges;

constexpr float kListWidth = 296;
constexpr float kButtonsHeight = 64;
// The stage begins one gap to the right of the list and ends one gap above the buttons. The button
// row uses the same left edge, so it lines up with the stage.
constexpr float kStageLeft = kListWidth + kit::kGap;
constexpr float kStageBottom = kButtonsHeight + kit::kGap;

void AddTitle(Events& menu) {
    menu.labelEvent = kit::TitleOf(menu);
    Node& row = kit::TitleRow(menu);
    Node& words = kit::Grow(kit::Row(row, kit::kGap, Align::Left)).GetNode();
    // The title is moved out of its usual place into a row of its own, where the small gold label
    // can follow it. Its layout element is switched off so that the settings made for the old
    // place do not size it in the new one.
    menu.labelEvent->GetNode().Require<ui::LayoutElement>().SetEnabled(false);
    menu.labelEvent->GetNode().SetParent(&words, Keep::LocalPose);
    menu.labelEventSmall = kit::Label(words, kit::kTitle.Left().Colored(kit::kGold).OverPicture());

    const kit::ButtonLook look = kit::kQuiet.Sized(130, kit::kTouchSize);
    menu.buttonsSimulate = {
        kit::OnClick(kit::Button(row, "SimulateWin", "WIN", look), menu, &Events::OnReadyToStartSimulateWin),
        kit::OnClick(kit::Button(row, "SimulateLose", "LOSE", look), menu, &Events::OnReadyToStartSimulateLose)};
}

void AddPromise(kit::NodeRef column, const char* icon, Color color, const char* heading, const char* text) {
    ui::Image& well = kit::Height(kit::Well(column), 88);
    kit::Place(kit::Icon(well, icon, 52, color), Align::Left, {18, 0});
    // The icon ends at 18 + 52 = 70, so a text that starts at 88 has the same gap of 18 that the
    // icon has on its left.
    auto& lines = kit::Fill(kit::Column(well, 2, Align::Left), {.left = 88, .right = 12});
    kit::Label(lines, kit::kHeading.Sized(24).Left(), heading);
    kit::Label(lines, kit::kBody.Sized(19).Left().Colored(kit::kMuted), text);
}

Node& AddWelcome(kit::NodeRef body) {
    constexpr float kPictureWidth = 480;
    // The sheet stops above the button bar, so the buttons can still be reached while the welcome
    // is shown.
    ui::Image& sheet = kit::Fill(kit::Panel(body, "Welcome"), {.bottom = kStageBottom});
    kit::Dock(kit::Photo(sheet, "Picture", Pictures().Get("front/events"), kit::kCardRadius), Align::Left,
              kPictureWidth, Margins::All(kit::kGap));
    auto& column =
        kit::Fill(kit::Column(sheet, 10, Align::Center), {.left = kPictureWidth + 36, .right = kit::kMargin});
    // With this heading the column comes to 48 + 3 * 88 for the promises + 3 gaps of 10 = 342 in
    // height.
    kit::Height(kit::Label(column, kit::kTitle.Left().Colored(kit::kGold), "RIDE FOR THE CUPS"), 48);
    AddPromise(column, "calendar-clock", kit::kSky, "EVERY DAY, EVERY WEEK", "Each event runs until its clock does.");
    AddPromise(column, "flag-checkered", kit::kOrange, "WIN THE POT", "Every coin you win lifts you up the board.");
    AddPromise(column, "trophy", kit::kGold, "FINISH ON TOP", "The best riders take a prize at the end.");
    return sheet.GetNode();
}

void AddCollections(Events& menu) {
    ui::Image& sheet = kit::Dock(kit::Panel(menu.panelEvents), Align::Left, kListWidth);
    const kit::ListParts list = kit::List(sheet, "Collections", 10);
    kit::Fill(list.node, Margins::Symmetric(kit::kGap, 4));
    // The component goes on the list's content node, where the rows belong, and not on the sheet
    // around it. The template's name must match its registration below.
    menu.panelEventCollections = list.content.Add<PanelEventCollections>();
    menu.panelEventCollections->scrollView = list.view;
    menu.panelEventCollections->templateTile = Templates().Find<EventCollectionButton>("EventCollectionButton");
}

void AddCarousel(Events& menu, Node& stage) {
    // The carousel has a panel of its own, so it can be hidden as a whole while a side view fills
    // the stage.
    menu.panelEventSelect = kit::Area(stage, "EventSelect");
    const kit::CarouselParts carousel = kit::Carousel(menu.panelEventSelect, "Cards");
    menu.scrollViewEvents = carousel.view;
    menu.templateCard = Templates().Find<PanelEventNode>("PanelEventNode");
}

void AddButtons(Events& menu, kit::NodeRef body) {
    auto& row = kit::Dock(kit::Row(body, 10, Align::Right), Align::Bottom, kButtonsHeight, {.left = kStageLeft});
    // Adds a button to buttonViews and also returns it for the menu's named field, so the two stay
    // in step. The result is returned by value, so it does not refer into the list, whose elements
    // may move as it grows.
    const auto view = [&](const char* name, const char* caption, const char* icon, void (Events::*onClick)()) {
        const kit::ButtonLook look{kit::kBlue, {164, kButtonsHeight}, 21};
        return menu.buttonViews.emplace_back(kit::OnClick(kit::Button(row, name, caption, look, icon), menu, onClick));
    };
    menu.buttonFriends = view("EventFriends", "FRIENDS", "account-multiple", &Events::OnPlayWithFriendClicked);
    menu.buttonHistory = view("History", "HISTORY", "history", &Events::OnHistoryClicked);
    menu.buttonLeaderboard = view("Scores", "SCORES", "trophy", &Events::OnLeaderboardClicked);

    // The bar needs 3 * 164 + 258 + 3 gaps of 10 = 780 of width. A wider button or a fourth view
    // has to fit what is left beside the list.
    ui::Button& next = kit::Button(row, "Next", "PLAY", {kit::kOrange, {258, kButtonsHeight}, 30});
    // It keeps the focus while it waits for a lobby.
    kit::FocusOf(next).selectableIfNotInteractable = true;
    menu.buttonNext = kit::OnClick(next, menu, &Events::OnNextClicked);
    menu.buttonLabelNext = kit::CaptionOf(next);
}

}  // namespace

void AddEventsScreen(MenuSceneParts& scene) {
    using Kind = GameEnginePlayerAccountNotification::Kind;
    auto& menu = kit::Screen<Events>(scene.screens, "EVENT", "OnlineChallenges");
    menu.notificationsAllowed = Kind::Notification | Kind::Reward | Kind::Challenge;
    menu.menuHeader = scene.header;
    menu.menuMain = scene.main;
    menu.menuGameModeSelect = scene.gameMode;
    menu.menuFriends = scene.manager.menuFriends;
    // Must be set before AddEventViews, because the leaderboard view dereferences it.
    menu.menuProfilePopup = scene.Find<MenuPlayerProfilePopup>();
    menu.templateDialog = DialogTemplate();
    scene.buttons.events->menuToOpen = menu;
    // These two are looked up when the links are run, so the match menu may be added to the scene
    // after this screen. The lambda keeps references to the menu and the scene parts, so both must
    // still exist at that time.
    scene.links.emplace_back([&] {
        menu.menuMatch = scene.Find<MenuMatch>();
        menu.menuItems = scene.manager.menuItems;
    });

    AddTitle(menu);
    kit::BackButton(menu, &Events::OnBackClicked);
    Node& body = kit::Body(menu);
    menu.panelWelcome = AddWelcome(body);
    // AddCollections and the stage both hang from this node, so it has to exist before either is
    // built.
    menu.panelEvents = kit::Area(body, "Events");
    AddCollections(menu);
    Node& stage = kit::Fill(kit::Area(menu.panelEvents, "Stage"), {.left = kStageLeft, .bottom = kStageBottom});
    AddCarousel(menu, stage);
    AddEventViews(menu, stage);
    // The buttons are added to the body and not to the events panel, so hiding that panel does not
    // take them away.
    AddButtons(menu, body);
    // Comes last because buttonNext is only set by AddButtons.
    menu.AddInitialSelectable(menu.buttonNext);
}

// Ties each name to the function that builds it. The screen finds its templates by these same
// strings, so a name changed here must also be changed where it is looked up.
void RegisterEventScreens() {
    Templates().Register("PanelEventNode", BuildEventCard);
    Templates().Register("EventCollectionButton", BuildCollectionTile);
    Templates().Register("HistoryEntry", BuildHistoryRow);
    Templates().Register("EventPrizeMoney", BuildPrizeRow);
}

}  // namespace fw::content
