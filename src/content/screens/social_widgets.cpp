/*
 * Builds the rows for friends and leaderboard places, and the panel that shows a leaderboard.
 * RegisterSocialWidgets stores the row builders under names, and the template functions find them
 * by those same names, so the two must agree. Both kinds of friend row come from one builder and
 * differ in the buttons that are hidden afterwards. FillLeaderboardRow serves the rows of the list
 * as well as the player's own row, which keeps their columns alike.
 */
#include "content/screens/social_widgets.h"

#include "content/screens/player_widgets.h"
#include "content/sounds/sound_names.h"
#include "engine/core/text.h"
#include "game/items/rank_status.h"
#include "game/menus_front/social/friend_entry.h"
#include "game/menus_front/social/leaderboard_entry.h"
#include "game/menus_front/social/menu_player_profile_popup.h"
#include "game/menus_front/social/panel_leaderboard.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr float kLeaderboardRowHeight = 60;
// The disc starts in this colour, and Medal returns to it for places without a medal.
constexpr Color kPlainDisc = kit::kNavyDeep.WithAlpha(0.6f);

// Makes the buttons of both kinds of row, so that every field of the entry used here is set; the
// registered builders then hide those that don't belong. The name takes the spare width and pushes
// the buttons to the right.
FriendEntry& BuildFriendRow(Node& node) {
    auto& row = node.Add<FriendEntry>();
    kit::AsRow(kit::Height(kit::AsCard(node), 76), kit::kGap, Align::Left, Margins::Symmetric(12, 0));
    row.imageProfile = kit::Avatar(node, 56);
    // A child of the picture, so it keeps to the picture's corner, sticking out by 3.
    ui::Image& dot = kit::Patch(row.imageProfile, "Presence", kit::kMuted.Shaded(0.7f), ui::kFullyRound);
    dot.shape.outlineWidth = 3;
    dot.shape.outlineColor = kit::kNavyLight;
    row.imageOnlineStatus = kit::Place(dot, Align::BottomRight, {3, -3}, Vec2{20});
    row.labelName = kit::Grow(kit::Label(node, kit::kStrong.Sized(24).Left()));

    row.buttonViewProfile = kit::Linkable(kit::IconButton(node, "ViewProfile", "account", kit::kBlue));
    row.buttonRemove = kit::Linkable(kit::IconButton(node, "Remove", "account-remove"));
    row.buttonChallenge = kit::Linkable(kit::Button(node, "Challenge", "INVITE", kit::kPositive.Sized(170, 56)));
    row.labelChallenge = kit::CaptionOf(row.buttonChallenge);
    row.audioClipCameOnline = Sounds().Get(sounds::kFriendOnline);
    return row;
}

/// Gives the first three places their medals' colours.
class Medal final : public Component {
public:
    Required<ui::Label> place;

private:
    // Works from the label's text, so whoever writes the place has nothing else to update. Both
    // colours are set every time, and a row that goes from 3 to 4 loses its medal again.
    void OnLateUpdate() override {
        constexpr Color kMetals[] = {kit::kGold, Color::Hex(0xD5DEEE), Color::Hex(0xE8995A)};
        // Text that is no number counts as 0 and gets the plain disc. "2" passes the check and
        // picks kMetals[1].
        const int number = ParseInt(place->Text()).value_or(0);
        const bool hasMedal = number >= 1 && number <= std::ssize(kMetals);
        GetNode().Require<ui::Image>().color = hasMedal ? kMetals[number - 1] : kPlainDisc;
        place->color = hasMedal ? kit::kNavy : kWhite;
    }
};

/// On a node that has its background.
LeaderboardEntry& FillLeaderboardRow(Node& node) {
    auto& row = node.Add<LeaderboardEntry>();
    row.panelBackground = kit::FaceOf(node);
    kit::AsRow(node, 10, Align::Left, {10, 16, 0, 0});
    row.labelRank = PlaceDisc(node);

    // In slots of their own, so that hiding one does not shift the name.
    const auto slot = [&](float width) -> Node& { return kit::Size(kit::Area(node, "Slot"), {width, 48}); };
    row.imageProfile = kit::Avatar(slot(46), 46);
    row.rankStatus = RankBadge(slot(44), 44);
    row.imageCountry = kit::Flag(slot(34), 34);
    row.labelName = kit::Grow(kit::Label(node, kit::kStrong.Left()));
    row.labelCurrency = CoinLabel(node, 22);
    return row;
}

// AsListRow comes first, because FillLeaderboardRow takes the node's face as its background. The
// click is added here and not there, so the player's own row has none.
void BuildLeaderboardRow(Node& node) {
    ui::Button& button = kit::AsListRow(node, kLeaderboardRowHeight);
    LeaderboardEntry& row = FillLeaderboardRow(node);
    kit::OnClick(button, row, &LeaderboardEntry::OnClicked);
}

}  // namespace

Template<FriendEntry> FriendRowTemplate() {
    return Templates().Find<FriendEntry>("FriendRow");
}
Template<FriendEntry> ChallengeFriendRowTemplate() {
    return Templates().Find<FriendEntry>("ChallengeFriendRow");
}
Template<LeaderboardEntry> LeaderboardRowTemplate() {
    return Templates().Find<LeaderboardEntry>("LeaderboardRow");
}

GameEnginePlayerAccountCurrencyLabelRepresentation& CoinLabel(kit::NodeRef parent, float textSize) {
    const kit::AmountParts amount = kit::Amount(parent, "CN", textSize);
    auto& label = amount.node.Add<GameEnginePlayerAccountCurrencyLabelRepresentation>();
    label.labelValue = amount.label;
    label.imageCurrency = amount.icon;
    return label;
}

// Medal sits on the disc's node, where it finds the image to colour. The caller gets the label and
// writes just the number.
ui::Label& PlaceDisc(kit::NodeRef parent) {
    ui::Image& disc = kit::Size(kit::Patch(parent, "Place", kPlainDisc, ui::kFullyRound), {48, 40});
    ui::Label& place = kit::Label(disc, kit::kHeading.Sized(22));
    disc.GetNode().Add<Medal>().place = place;
    return place;
}

ui::Label& EmptyListNote(kit::NodeRef parent, std::string_view icon) {
    ui::Label& note = kit::Label(parent, kit::kHeading.Sized(22).Wrapped().Colored(kit::kMuted));
    // The note is 70 high with its middle at -34, so its top lies at 1. The icon, 110 in size,
    // ends there and reaches up to 111. As a child of the note it is shown and hidden with it.
    kit::Place(note, Align::Center, {0, -34}, {560, 70});
    kit::Place(kit::Icon(note, icon, 110, kit::kQuiet.color), Align::Top, {0, 110});
    return note;
}

// `owner` and `node` may differ: the component goes on the first, the widgets into the second.
PanelLeaderboard& AsLeaderboard(kit::NodeRef owner, kit::NodeRef node, MenuPlayerProfilePopup& profilePopup) {
    auto& panel = owner->Add<PanelLeaderboard>();
    panel.menuProfilePopup = profilePopup;
    panel.templateRow = LeaderboardRowTemplate();

    ui::Image& own = kit::Dock(kit::Card(node, "OwnRow", kit::kBlue), Align::Top, kLeaderboardRowHeight);
    panel.playerEntry = FillLeaderboardRow(own.GetNode());
    // The panel hides the picture of a player who has none.
    kit::Avatar(*panel.playerEntry->imageProfile->GetNode().Parent(), 46).GetNode().SetSiblingIndex(0);
    // A new badge comes last in the row. Moving it to the index after the name puts it between the
    // name and the amount.
    kit::Badge(own, "YOU", kWhite)
        .pill.GetNode()
        .SetSiblingIndex(panel.playerEntry->labelName->GetNode().SiblingIndex() + 1);

    const kit::ListParts list = kit::List(node, "Rows", 6);
    // The list starts at 70: 60 for the player's row and 10 as a gap.
    kit::Fill(list.node, {.top = kLeaderboardRowHeight + 10});
    panel.scrollView = list.view;
    return panel;
}

void RegisterSocialWidgets() {
    Templates().Register("FriendRow", [](Node& node) { kit::Hidden(*BuildFriendRow(node).buttonChallenge); });
    Templates().Register("ChallengeFriendRow", [](Node& node) {
        const FriendEntry& row = BuildFriendRow(node);
        kit::Hidden(*row.buttonRemove);
        kit::Hidden(*row.buttonViewProfile);
    });
    Templates().Register("LeaderboardRow", BuildLeaderboardRow);
}

}  // namespace fw::content
