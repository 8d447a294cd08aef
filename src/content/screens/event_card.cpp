/*
 * Builds the card that stands for one event in the carousel: a photo on the left with lock, name,
 * marks, offer and arrows over it, and a column of stakes and standing on the right.
 * BuildEventCard adds PanelEventNode first, and the helpers then store the labels, pictures and
 * panels they make in its fields, through which it can update the card. CardFocus goes on last,
 * once the canvas group and both buttons exist, and from then on ties the card's input to the
 * menu's selected event.
 */
#include "content/items/items.h"
#include "content/screens/event_screens.h"
#include "content/screens/match_pictures.h"
#include "content/screens/menu_widgets.h"
#include "content/screens/social_widgets.h"
#include "engine/input/bindings.h"
#include "game/menus_race/events/menu_online_challenges.h"
#include "game/menus_race/events/panel_event_node.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr float kRim = 5;
constexpr float kDetailsWidth = 300;
// The outer radius less the rim, so the photo's corners run parallel to the panel's.
constexpr float kInnerRadius = kit::kPanelRadius - kRim;
constexpr ui::Corners kPhotoCorners{kInnerRadius};

/// Only the card in view takes input. A gamepad holds the carousel, and reaches the card through it.
class CardFocus final : public Component {
public:
    Selectables buttons;  // where a move down from the carousel leads

private:
    // Checked anew on each update, because the selection can change at any time. A card without a
    // menu stays closed to input. The menu test comes first in the condition, so a null menu is
    // not dereferenced.
    void OnUpdate() override {
        auto& card = GetNode().Require<PanelEventNode>();
        const MenuOnlineChallenges* menu = card.menuOnlineChallenges;
        card.canvasGroup->interactable = menu && menu->selectedEventConfigurationNode == &card;
        // The cards share one carousel focus, so only the selected card may write its down target.
        // If the others wrote too, a move down could lead to a button on a card that is out of
        // view.
        if (card.canvasGroup->interactable) kit::FocusOf(menu->scrollViewEvents).down = buttons;
    }
};

// Takes the button out of directional navigation, while a click or tap still reaches it. The
// card's face and its arrows use this, so a gamepad does not stop on them.
ui::Button& PointerOnly(ui::Button& button) {
    button.navigation.mode = ui::NavigationMode::None;
    return button;
}

void AddLock(PanelEventNode& card, kit::NodeRef photo) {
    card.panelLocked = kit::Patch(photo, "Locked", kit::kNavyDeep.WithAlpha(0.6f), kPhotoCorners).GetNode();
    kit::Place(SwingingPadlock(card.panelLocked, 96), Align::Center, {0, 56});
    const kit::BadgeParts rank = kit::Badge(card.panelLocked, "", kit::kGold, 38);
    kit::Place(rank.pill, Align::Center, {0, -20});
    card.labelRankLocked = rank.label;
}

void AddNamePlate(PanelEventNode& card, kit::NodeRef photo) {
    ui::Image& dusk = kit::Dock(kit::Patch(photo, "Dusk", kit::kNavyDeep, {0, kInnerRadius}), Align::Bottom, 150);
    // A white shade with no alpha at the top lets the navy fade out upwards, so the plate has no
    // hard upper edge across the photo.
    dusk.shape.topShade = kWhite.WithAlpha(0);
    auto& lines = kit::Dock(kit::Column(dusk, 0, Align::BottomLeft), Align::Bottom, 84, {20, 16, 0, 14});
    card.labelEventName = kit::Label(lines, kit::kTitle.Sized(42).Left().OverPicture());
    auto& lobby = kit::Height(kit::Row(lines, 6, Align::Left), 24);
    card.labelPlayers = kit::Label(lobby, kit::kStrong.Sized(18).Colored(kit::kGreen));
    card.labelRegion = kit::Label(lobby, kit::kSmall);
}

void AddMarks(PanelEventNode& card, kit::NodeRef photo) {
    auto& marks = kit::Dock(kit::Row(photo, 8, Align::Left), Align::Top, 44, {12, 12, 10, 0});
    card.imageGameMode = kit::Size(kit::Picture(marks, "Mode"), Vec2{44});
    const kit::BadgeParts promotion = kit::Badge(marks, "", kit::kRed, 30);
    card.panelBadge = promotion.pill.GetNode();
    card.labelBadge = promotion.label;
    const kit::BadgeParts holes = kit::Badge(marks, "", kit::kNavy, 30);
    card.panelHole = holes.pill.GetNode();
    card.labelHole = holes.label;
}

ui::Button& AddVideoOffer(PanelEventNode& card, kit::NodeRef photo) {
    const kit::ButtonLook look{kit::kPositive.color, {270, kit::kTouchSize}, 19};
    ui::Button& video =
        kit::Place(kit::Button(photo, "WatchVideo", "FREE", look, "video"), Align::TopRight, {-10, -10});
    card.labelWatchVideoPrice = CoinLabel(video, 22);
    // The stored panel is the button's own node, so switching it off hides the offer together with
    // its price.
    card.panelWatchVideo = kit::OnClick(kit::Linkable(video), card, &PanelEventNode::OnWatchVideoClicke).GetNode();
    card.itemFreeCoinsVideo = &NamedItem(item_ids::kFreeCoinsVideo);
    return video;
}

ui::Button& AddArrow(PanelEventNode& card, kit::NodeRef photo, const char* name, Align side,
                     void (PanelEventNode::*onClick)()) {
    // The side decides both the icon and the sign of the inset: the left arrow moves by +10 and
    // the right one by -10, so both move inwards from their edge.
    const bool isLeft = side == Align::Left;
    ui::Button& arrow = kit::IconButton(photo, name, isLeft ? "chevron-left" : "chevron-right", kit::kBlue);
    return kit::OnClick(PointerOnly(kit::Place(arrow, side, {isLeft ? 10 : -10, 0})), card, onClick);
}

ui::Label& AddStake(kit::NodeRef column, const char* caption, float textSize) {
    // The row is 16 higher than its text: 60 for the prize at size 44, and 40 for the fee at size
    // 24.
    auto& row = kit::Height(kit::Row(column, 0, Align::Left), textSize + 16);
    // The caption takes up the spare width and so pushes the amount to the right end of the row.
    kit::Grow(kit::Label(row, kit::kCaption.Sized(19).Left(), caption));
    return kit::Amount(row, "CN", textSize).label;
}

void AddStakes(PanelEventNode& card, kit::NodeRef column) {
    card.labelPrize = AddStake(column, "PRIZE", 44);
    card.labelFee = AddStake(column, "ENTRY FEE", 24);
    card.labelFee->color = kWhite;
    kit::Divider(column);
    auto& experience = kit::Height(kit::Row(column, 6, Align::Left), 40);
    card.labelXPWin = kit::Grow(kit::Label(experience, kit::kStrong.Sized(20).Left().Colored(kit::kSky)));
    card.labelXPLose = kit::Label(experience, kit::kBody.Sized(18).Right().Colored(kit::kMuted));
}

ui::Button& AddStanding(PanelEventNode& card, kit::NodeRef column) {
    // The whole face is the button, as the last line of this method shows, so the wells inside it
    // need no click handlers of their own.
    ui::Image& face = kit::Height(kit::Card(column, "Prizes"), 148);
    card.panelEventStats = face.GetNode();
    auto& heading = kit::Dock(kit::Row(face, 6, Align::Left), Align::Top, 40, {12, 4, 2, 0});
    kit::Icon(heading, "trophy", 22, kit::kGold);
    kit::Grow(kit::Label(heading, kit::kHeading.Sized(17).Left(), "TOP PRIZES"));
    kit::Icon(heading, "chevron-right", 30, kit::kMuted);

    // The top margin of 42 clears the heading, which is 40 high. With 8 below, the two wells get
    // 148 - 42 - 8 = 98 of height.
    auto& row = kit::Fill(kit::Row(face, 6), {8, 8, 42, 8});
    row.expandHeight = true;
    auto& rank = kit::AsColumn(kit::Width(kit::Well(row, "Rank"), 84), 0, Align::Center);
    card.panelRank = rank.GetNode();
    kit::Label(rank, kit::kCaption.Sized(14), "PLACE");
    card.labelEventRank = kit::Label(rank, kit::kTitle.Sized(40));

    auto& prize = kit::AsColumn(kit::Grow(kit::Well(row, "Prize")), 2, Align::Center, Margins::Symmetric(4, 0));
    card.panelPrize = prize.GetNode();
    card.labelEventPrizeFront = kit::Label(prize, kit::kSmall.Sized(16));
    card.labelEventPrize = CoinLabel(prize, 28);
    card.labelEventPrizeBack = kit::Label(prize, kit::kSmall.Sized(16));
    return kit::OnClick(kit::Linkable(kit::AsButton(face)), card, &PanelEventNode::OnEventStatsClicked);
}

}  // namespace

void BuildEventCard(Node& node) {
    ui::BoxOf(node);
    auto& card = node.Add<PanelEventNode>();
    // CardFocus uses this group on every update without a null check, so it has to be set before
    // that component runs.
    card.canvasGroup = node.Add<ui::Group>();
    ui::Image& face = kit::Panel(node, "EventCard");
    face.shape.shadowColor = kClear;
    card.buttonEventNode = PointerOnly(kit::AsButton(face, kit::kPanelRadius));
    card.buttonEventNode->pressedScale = 0.99f;
    // The face is closed to navigation, so the submit binding presses it instead. Tying the
    // shortcut to this node keeps one press from setting off the other cards in the carousel.
    kit::Shortcut(*card.buttonEventNode, std::string(kUiSubmit)).onlyIfPanelIsSelected = node;

    ui::Image& photo = kit::Photo(face, "Logo", UnknownCoursePicture(), kPhotoCorners);
    // The right margin leaves the details column its 300, while the other three sides show only
    // the rim.
    card.imageLogo = kit::Fill(photo, {kRim, kDetailsWidth, kRim, kRim});
    AddLock(card, photo);
    AddNamePlate(card, photo);
    AddMarks(card, photo);
    ui::Button& video = AddVideoOffer(card, photo);
    card.buttonPrevEvent = AddArrow(card, photo, "PreviousEvent", Align::Left, &PanelEventNode::OnPrevEventClicked);
    card.buttonNextEvent = AddArrow(card, photo, "NextEvent", Align::Right, &PanelEventNode::OnNextEventClicked);

    // 300 - 36 gives a column 264 wide. Set 18 in from the right edge, it also has 18 left between
    // it and the photo.
    auto& details = kit::Dock(kit::Column(face, 8, Align::Center), Align::Right, kDetailsWidth - 36, {.right = 18});
    AddStakes(card, details);
    ui::Button& standing = AddStanding(card, details);
    // Without this link a gamepad that has moved down to the video offer would have no set way on
    // to the standing below it.
    kit::FocusOf(video).SetNavigationDown(&standing);
    node.Add<CardFocus>().buttons = {video, standing};
}

}  // namespace fw::content
