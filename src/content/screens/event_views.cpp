/*
 * Builds the side views that share the events screen's stage, and the rows for two of their lists.
 * AddView makes the common frame, a coloured band with icon, title and close button above an empty
 * body, and records the view in the menu's panelViews. Each view's own function then fills the
 * body and stores in the menu, or in a panel component on the view's node, the parts that are
 * updated later. Row templates are looked up by name, while BuildHistoryRow and BuildPrizeRow
 * supply the rows themselves.
 */
#include "content/screens/event_screens.h"
#include "content/screens/social_widgets.h"
#include "game/menus_front/social/friend_entry.h"
#include "game/menus_front/social/leaderboard_entry.h"
#include "game/menus_front/social/menu_player_profile_popup.h"
#include "game/menus_front/social/panel_leaderboard.h"
#include "game/menus_race/events/history_entry.h"
#include "game/menus_race/events/menu_online_challenges.h"
#include "game/menus_race/events/panel_event_info.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;
using Events = MenuOnlineChallenges;

constexpr float kBandHeight = 68;

// What AddView hands back to the function that fills the view. These are references to nodes and
// components owned by the scene, so the struct is only of use while the view is being built.
struct ViewParts {
    Node& node;
    ui::Image& background;  // of the band
    ui::Label& title;
    GameEngineFocusable& header;  // the button that closes the view
    Node& body;
};

ViewParts AddView(Events& menu, Node& stage, const char* name, const char* icon, const char* title) {
    // The band sits 2 inside the panel, so its upper corners are rounded by 2 less to follow the
    // panel's edge. The lower corners are square where the band meets the body.
    constexpr ui::Corners kBandCorners{kit::kPanelRadius - 2, 0};
    Node& node = kit::Panel(stage, name).GetNode();
    // Views enter this list in the order in which AddEventViews calls their functions, so
    // reordering those calls changes the index of each view.
    menu.panelViews.emplace_back(node);
    ui::Image& band =
        kit::Dock(kit::Patch(node, "Band", kEventColor, kBandCorners), Align::Top, kBandHeight, Margins::All(2));
    band.shape.bottomShade = kWhite.Shaded(0.75f);
    ui::Image& background = kit::Photo(band, "Course", {}, kBandCorners);
    // The course picture is only a faint tint, at a quarter of full opacity, so the band's colour
    // and the title stay readable. It has no picture until one is set.
    background.color.a = 0.25f;

    auto& row = kit::Fill(kit::Row(band, kit::kGap, Align::Left), {.left = 18, .right = 8});
    kit::Icon(row, icon, 34);
    ui::Label& label = kit::Grow(kit::Label(row, kit::kHeading.Sized(28).Left(), title));
    ui::Button& close = kit::IconButton(row, "CloseView", "close", kit::kNavy.WithAlpha(0.7f));
    // Closing a view runs the same handler as the screen's PLAY button, so a change to
    // OnNextClicked affects both.
    kit::OnClick(kit::Linkable(close), menu, &Events::OnNextClicked);
    // The band ends at 2 + 68 = 70 and the body starts at 72, which leaves a gap of 2.
    return {node, background, label, kit::FocusOf(close),
            kit::Fill(kit::Area(node, "Body"), {16, 16, kBandHeight + 4, 4})};
}

void AddFriendsView(Events& menu, Node& stage) {
    const ViewParts view = AddView(menu, stage, "FriendsView", "account-multiple", "Challenge a friend");
    menu.panelFriends = view.node;
    menu.imagePlayWithFriendBackground = view.background;
    menu.focusableHeaderFriends = view.header;

    const kit::ListParts list = kit::List(view.body, "Rows");
    // Room for the button below: it is 56 high and stands 14 above the bottom, so it reaches 70
    // and leaves 6 free under the list.
    kit::Fill(list.node, {.bottom = 76});
    menu.scrollViewFriends = list.view;
    menu.templateFriendRow = ChallengeFriendRowTemplate();
    menu.textNoFriendsYet = EmptyListNote(list.node, "account-multiple");

    ui::Button& manage = kit::Button(view.body, "Manage", "", kit::kSecondary.Sized(300, 56), "account-plus");
    kit::Linkable(kit::Place(manage, Align::Bottom, {0, 14}));
    menu.buttonManageFriends = kit::OnClick(manage, menu, &Events::OnManageFriendsClicked);
    // The button is built without words, and the menu can write its caption through this label.
    menu.textButtonManageFriends = kit::CaptionOf(manage);
    menu.focusableManageFriends = kit::FocusOf(manage);
}

void AddHistoryView(Events& menu, Node& stage) {
    const ViewParts view = AddView(menu, stage, "HistoryView", "history", "Your recent races");
    menu.panelHistory = view.node;
    menu.focusableHeaderHistory = view.header;
    menu.scrollViewHistory = kit::List(view.body, "Rows", 6).view;
    // The name must match the one under which RegisterEventScreens registers BuildHistoryRow.
    menu.templateHistoryRow = Templates().Find<HistoryEntry>("HistoryEntry");
    menu.textHistory = EmptyListNote(view.body, "flag-checkered");
}

void AddCollectionView(Events& menu, Node& stage) {
    const ViewParts view = AddView(menu, stage, "CollectionView", "information-outline", "");
    auto& panel = view.node.Add<PanelEventCollectionInfo>();
    menu.panelEventCollectionInfo = panel;
    // The band's title doubles as the collection's name, which is why AddView is given an empty
    // title here.
    panel.labelCollectionName = view.title;

    Node& emblem = kit::Dock(kit::Area(view.body, "Emblem"), Align::Left, 270);
    kit::TurningRays(emblem, 290, kit::kGold.WithAlpha(0.4f));
    kit::Medallion(emblem, "trophy", 150);
    // The emblem takes 270 on the left, so a text that starts at 290 keeps 20 clear of it.
    panel.labelCollectionInfo =
        kit::Fill(kit::Label(view.body, kit::kParagraph.Sized(26).Left()), {.left = 290, .right = 16});
}

void AddPrizesView(Events& menu, Node& stage) {
    const ViewParts view = AddView(menu, stage, "PrizesView", "gift", "");
    // The component sits on the view's own node, so it is switched on and off together with the
    // view.
    auto& panel = view.node.Add<PanelEventInfo>();
    menu.panelEventInfo = panel;
    menu.imageEventInfoBackground = view.background;
    panel.labelEventName = view.title;
    panel.scrollViewTable = kit::List(view.body, "Rows", 6).view;
    panel.templateRow = Templates().Find<EventPrizeMoney>("EventPrizeMoney");
}

void AddLeaderboardView(Events& menu, Node& stage) {
    const ViewParts view = AddView(menu, stage, "ScoresView", "trophy", "");
    Node& board = kit::Fill(kit::Area(view.body, "Leaderboard"), {.top = 8});
    // The profile popup is dereferenced here, so the menu's menuProfilePopup must be set before
    // the views are added. AddEventsScreen does so before it calls AddEventViews.
    menu.panelLeaderboard = AsLeaderboard(view.node, board, *menu.menuProfilePopup);
    menu.templateLeaderboardRow = LeaderboardRowTemplate();
    menu.imageLeaderboardBackground = view.background;
    menu.focusableHeaderLeaderboard = view.header;
    menu.labelLeaderboardName = view.title;
    menu.textLeaderboard = kit::Label(view.body, kit::kCaption.Sized(22));
}

}  // namespace

void AddEventViews(Events& menu, Node& stage) {
    AddFriendsView(menu, stage);
    AddHistoryView(menu, stage);
    AddCollectionView(menu, stage);
    AddPrizesView(menu, stage);
    AddLeaderboardView(menu, stage);
}

void BuildHistoryRow(Node& node) {
    auto& row = node.Add<HistoryEntry>();
    // The list row comes first because it gives the node its button and the face that is stored
    // next as the background.
    row.buttonViewProfile = kit::AsListRow(node);
    row.imageBackground = kit::FaceOf(node);
    row.colorWin = Color::Hex(0x22864A);
    row.colorLose = Color::Hex(0x9C3347);
    row.colorDraw = kit::kQuiet.color;

    kit::AsRow(node, kit::kGap, Align::Left, Margins::Symmetric(18, 0));
    // A fixed width keeps "against" and the pictures in line from row to row, however long the
    // result's word is.
    row.textResult = kit::Width(kit::Label(node, kit::kHeading.Left()), 90);
    kit::Label(node, kit::kBody.Sized(18).Colored(kWhite.WithAlpha(0.75f)), "against");
    row.imageProfile = kit::Avatar(node, 48);
    // The name takes the spare width, which keeps the score at the right end.
    row.labelName = kit::Grow(kit::Label(node, kit::kStrong.Left()));
    row.labelScore = kit::Label(node, kit::kHeading);
}

void BuildPrizeRow(Node& node) {
    auto& row = node.Add<EventPrizeMoney>();
    // The card is made first, then given its height of 54, and only then turned into a row that
    // holds the rank, name and prize.
    kit::AsRow(kit::Height(kit::AsCard(node), 54), 16, Align::Left, {10, 16, 0, 0});
    kit::FaceOf(node).shape.shadowOffset = {0, -2};
    row.labelRank = PlaceDisc(node);
    row.labelName = kit::Grow(kit::Label(node, kit::kStrong.Left()));
    row.labelPrize = CoinLabel(node, 26);
}

}  // namespace fw::content
