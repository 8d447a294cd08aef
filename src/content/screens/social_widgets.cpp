#include "content/screens/social_widgets.h"

#include "content/screens/player_widgets.h"
#include "content/sounds/sound_names.h"
#include "game/account/currency_label_representation.h"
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

FriendEntry& BuildFriendRow(Node& node) {
    auto& row = node.Add<FriendEntry>();
    kit::AsRow(kit::Height(kit::AsCard(node), 76), kit::kGap, Align::Left, Margins::Symmetric(12, 0));
    row.imageProfile = kit::Avatar(node, 56);
    ui::Image& dot = kit::Patch(row.imageProfile, "Presence", kit::kQuiet.color, ui::kFullyRound);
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
    void OnStart() override {
        const std::pair<const char*, Color> medals[] = {
            {"1", kit::kGold}, {"2", Color::Hex(0xD5DEEE)}, {"3", Color::Hex(0xE8995A)}};
        for (const auto& [text, color] : medals) {
            if (place->Text() != text) continue;
            GetNode().Require<ui::Image>().color = color;
            place->color = kit::kNavy;
        }
    }
};

/// On a node that has its background.
LeaderboardEntry& FillLeaderboardRow(Node& node, bool showsCoins) {
    auto& row = node.Add<LeaderboardEntry>();
    row.panelBackground = kit::FaceOf(node);
    kit::AsRow(node, 10, Align::Left, {10, 16, 0, 0});
    ui::Image& disc = kit::Size(kit::Patch(node, "Place", kit::kNavyDeep.WithAlpha(0.6f), ui::kFullyRound), {48, 40});
    row.labelRank = kit::Label(disc, kit::kHeading.Sized(22));

    // In slots of their own, so that hiding one does not shift the name.
    const auto slot = [&](float width) -> Node& { return kit::Size(kit::Area(node, "Slot"), {width, 48}); };
    row.imageProfile = kit::Avatar(slot(46), 46);
    row.rankStatus = RankBadge(slot(44), 44);
    row.imageCountry = kit::Flag(slot(34), 34);
    row.labelName = kit::Grow(kit::Label(node, kit::kStrong.Left()));

    if (showsCoins) {
        const kit::AmountParts amount = kit::Amount(node, "CN", 22);
        row.labelCurrency = amount.node.Add<GameEnginePlayerAccountCurrencyLabelRepresentation>();
        row.labelCurrency->labelValue = amount.label;
        row.labelCurrency->imageCurrency = amount.icon;
    } else {
        row.labelScore = kit::Label(node, kit::kHeading.Sized(22).Colored(kit::kGold));
    }
    return row;
}

void BuildLeaderboardRow(Node& node, bool showsCoins) {
    ui::Button& button = kit::AsListRow(node, kLeaderboardRowHeight);
    LeaderboardEntry& row = FillLeaderboardRow(node, showsCoins);
    row.labelRank->GetNode().Parent()->Add<Medal>().place = row.labelRank;
    kit::OnClick(button, row, &LeaderboardEntry::OnClicked);
}

}  // namespace

Template<FriendEntry> FriendRowTemplate() {
    return Templates().Find<FriendEntry>("FriendRow");
}
Template<FriendEntry> ChallengeFriendRowTemplate() {
    return Templates().Find<FriendEntry>("ChallengeFriendRow");
}
Template<LeaderboardEntry> CoinLeaderboardRowTemplate() {
    return Templates().Find<LeaderboardEntry>("CoinLeaderboardRow");
}
Template<LeaderboardEntry> ScoreLeaderboardRowTemplate() {
    return Templates().Find<LeaderboardEntry>("ScoreLeaderboardRow");
}

PanelLeaderboard& LeaderboardPanel(kit::NodeRef parent, MenuPlayerProfilePopup& profilePopup, bool showsCoins) {
    Node& node = kit::Area(parent, "Leaderboard");
    auto& panel = node.Add<PanelLeaderboard>();
    panel.menuProfilePopup = profilePopup;
    panel.templateRow = showsCoins ? CoinLeaderboardRowTemplate() : ScoreLeaderboardRowTemplate();

    ui::Image& own = kit::Dock(kit::Card(node, "OwnRow", kit::kBlue), Align::Top, kLeaderboardRowHeight);
    panel.playerEntry = FillLeaderboardRow(own.GetNode(), showsCoins);
    kit::Badge(own, "YOU", kWhite)
        .pill.GetNode()
        .SetSiblingIndex(panel.playerEntry->labelName->GetNode().SiblingIndex() + 1);

    const kit::ListParts list = kit::List(node, "Rows", 6);
    kit::Fill(list.node, {.top = kLeaderboardRowHeight + 10});
    panel.scrollView = list.view;
    return panel;
}

void RegisterSocialWidgets() {
    Templates().Register("FriendRow", [](Node& node) { kit::Hidden(*BuildFriendRow(node).buttonChallenge); });
    Templates().Register("ChallengeFriendRow", [](Node& node) { kit::Hidden(*BuildFriendRow(node).buttonRemove); });
    Templates().Register("CoinLeaderboardRow", [](Node& node) { BuildLeaderboardRow(node, true); });
    Templates().Register("ScoreLeaderboardRow", [](Node& node) { BuildLeaderboardRow(node, false); });
}

}  // namespace fw::content
