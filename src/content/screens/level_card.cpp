/*
 * Builds the card of one level on a given node: a photo, the name, the stakes and a footer, with a
 * stretch of road below. Two components on that node share the widgets. PanelLevelNode gets those
 * that hold the level's own data, and LevelCardTrim gets those whose look follows from that data.
 * The trim reads the other component once, in OnStart, so the card must be filled by then.
 * BuildLevelCard adds both before the builders, which write into their fields.
 */
#include "content/screens/match_pictures.h"
#include "content/screens/match_screens.h"
#include "content/screens/menu_widgets.h"
#include "engine/ui/font.h"
#include "game/items/game_profile.h"
#include "game/menus_front/modes/panel_level_node.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr float kRim = 5;
constexpr float kPhotoHeight = 186;
constexpr float kNameHeight = 46;
constexpr float kFooterHeight = 56;
// The radius is smaller by the rim, so the photo's bend runs parallel to the card's. The lower
// corners are square where the photo meets the name.
constexpr ui::Corners kPhotoCorners{kit::kPanelRadius - kRim, 0};

struct ModeLook {
    Color color;
    std::string_view icon;
};

ModeLook LookOf(LevelMode mode) {
    switch (mode) {
        case LevelMode::Stars_Challenge: return {Color::Hex(0x8A55F0), "star"};
        case LevelMode::Trials_Challenge: return {Color::Hex(0x14A3A8), "timer"};
        case LevelMode::GangBattle: return {Color::Hex(0xE8479B), "account-multiple"};
        case LevelMode::BossBattle: return {Color::Hex(0xD9363E), "crown"};
        // A plain race takes the look below the switch, as does a value that matches no case. With
        // no default label, a compiler can warn about a mode that was added but not handled.
        case LevelMode::RaceBattle: break;
    }
    return {kit::kBlue, "flag-checkered"};
}

/// Dresses a filled card for its kind of level, and for how far the player has come with it.
class LevelCardTrim final : public Component {
public:
    Required<ui::Image> frame, ribbon, go, milestone, road;
    Required<ui::Label> kind, number;
    Required<Node> trophy, freeRide;

private:
    // Runs once, so a later change of the level or of the lock does not reach the colors set here.
    void OnStart() override {
        const auto& card = GetNode().Require<PanelLevelNode>();
        // A card without a level keeps the look it was built with.
        if (!card.levelDefinition()) return;
        const ModeLook look = LookOf(card.levelDefinition()->levelMode);
        const bool isWon = card.gamesWon > 0;
        frame->color = card.isLocked() ? Lerp(look.color, kit::kNavy, 0.55f) : look.color;
        ribbon->color = look.color;
        // The ribbon's text belongs to PanelLevelNode. If it left the text empty, the pill would
        // be a bare blob, so it is hidden.
        ribbon->GetNode().SetActive(!card.labelLevelMode->Text().empty());
        kind->SetText(ui::Icon(look.icon));
        trophy->SetActive(isWon);
        // The words stand in for the stakes, so they appear when both fee and prize are hidden;
        // one of them in view is enough to keep them away.
        freeRide->SetActive(!card.panelFee->IsActive() && !card.panelPrize->IsActive());

        // The lock is tested first, so a locked card looks quiet even with wins. An open card with
        // gamesWon at 2 is shown as won, and one with 0 as still to do.
        const Color progress = card.isLocked() ? kit::kQuiet.color : isWon ? kit::kPositive.color : kit::kOrange;
        milestone->color = road->color = go->color = progress;
        go->GetNode().SetActive(!card.isLocked());
        number->SetText(std::to_string(card.levelDefinition()->levelNo));
    }
};

/// The stretch of the campaign's road that runs below a card and joins those of its neighbours.
void AddRoad(LevelCardTrim& trim, Node& card) {
    // The strip reaches 11 past each side, so two neighbors up to 22 apart meet. With a height of
    // 44 and a lower margin of -58 it runs from 14 to 58 below the card.
    Node& strip = kit::Dock(kit::Area(card, "Road"), Align::Bottom, 44, {-11, -11, 0, -58});
    // Of the strip's 44 the verge keeps 44 - 28 = 16 and the lane on top of it 44 - 36 = 8, so 4
    // of the verge shows on each side.
    kit::Fill(kit::Patch(strip, "Verge", kit::kNavyDeep.WithAlpha(0.8f)), Margins::Symmetric(0, 14));
    trim.road = kit::Fill(kit::Patch(strip, "Lane", kit::kOrange), Margins::Symmetric(0, 18));
    trim.milestone =
        kit::Place(kit::Patch(strip, "Milestone", kit::kOrange, ui::kFullyRound), Align::Center, {}, Vec2{44});
    trim.milestone->shape.outlineWidth = 3;
    trim.number = kit::Label(trim.milestone, kit::kHeading.Sized(22));
}

void AddPhoto(PanelLevelNode& card, LevelCardTrim& trim, Node& face) {
    ui::Image& photo = kit::Photo(face, "Logo", UnknownCoursePicture(), kPhotoCorners);
    card.imageLogo = kit::Dock(photo, Align::Top, kPhotoHeight, {kRim, kRim, kRim, 0});
    card.imageInlay = kit::Place(kit::Picture(photo, "Inlay"), Align::BottomRight, {8, 0}, Vec2{150});

    // The padlock and the band with the rank are children of this shade, so switching it shows or
    // hides them together. Ribbon and medal are added to the photo later and stay above it.
    card.panelLocked = kit::Patch(photo, "Locked", kit::kNavyDeep.WithAlpha(0.5f), kPhotoCorners).GetNode();
    kit::Place(SwingingPadlock(card.panelLocked, 64), Align::Center, {0, 14});
    ui::Image& band =
        kit::Dock(kit::Patch(card.panelLocked, "Band", kit::kNavyDeep.WithAlpha(0.8f)), Align::Bottom, 34);
    card.labelLockRank =
        kit::Fill(kit::Label(band, kit::kStrong.Sized(17).Colored(kit::kGold)), Margins::Symmetric(8, 0));

    // The badge is split between the components: the card writes the text, and the trim colors or
    // hides the pill.
    const kit::BadgeParts ribbon = kit::Badge(photo, "", kit::kBlue, 28);
    trim.ribbon = kit::Place(ribbon.pill, Align::TopLeft, {8, -8});
    ribbon.pill.shape.outlineWidth = 2;
    card.labelLevelMode = ribbon.label;

    ui::Image& medal =
        kit::Place(kit::Patch(photo, "Won", kit::kGold, ui::kFullyRound), Align::TopRight, {-8, -8}, Vec2{40});
    medal.shape.outlineWidth = 3;
    kit::Icon(medal, "trophy", 24, kit::kNavy);
    trim.trophy = medal.GetNode();
}

struct StakeParts {
    Node& row;
    ui::Label& header;
    ui::Label& amount;
};

/// The coin belongs to the amount's label, so that hiding the one hides both.
StakeParts AddStake(kit::NodeRef column, std::string header, float size, Color color) {
    constexpr float kCoinSize = 26;
    // The header also names the node, so it is used here before the next line moves it away.
    Node& row = kit::Height(kit::Area(column, header), size + 10);
    ui::Label& caption = kit::Label(row, kit::kCaption.Left().Colored(color).Wrapped(), std::move(header));
    // The label stops 26 + 6 = 32 short of the row's end. The coin is shifted right by the same
    // 32, which puts it against that end with a gap of 6 to the number.
    ui::Label& amount =
        kit::Fill(kit::Label(row, kit::kHeading.Sized(size).Right().Colored(color)), {.right = kCoinSize + 6});
    kit::Place(kit::Picture(amount, "Coin", kit::CurrencyPicture("CN")), Align::Right, {kCoinSize + 6, 0},
               Vec2{kCoinSize});
    return {row, caption, amount};
}

void AddDetails(PanelLevelNode& card, LevelCardTrim& trim, Node& face) {
    auto& title = kit::Dock(kit::Row(face, 8), Align::Top, kNameHeight, {12, 12, kRim + kPhotoHeight, 0});
    trim.kind = kit::Icon(title, "flag-checkered", 24);
    card.labelLevelName = kit::Label(title, kit::kHeading.Sized(25));
    card.labelLevelName->effects.shadowColor = kBlack.WithAlpha(0.28f);

    ui::Image& sheet = kit::Patch(face, "Details", kit::kNavy, {0, kit::kPanelRadius - kRim});
    // The sheet starts below the rim, the photo and the name, at 5 + 186 + 46 = 237.
    kit::Fill(sheet, {kRim, kRim, kRim + kPhotoHeight + kNameHeight, kRim});
    // The lower margin is the footer's height, so the stakes are centered in what remains above
    // it.
    auto& stakes = kit::Fill(kit::Column(sheet, 0, Align::Center), {14, 14, 2, kFooterHeight});
    const StakeParts fee = AddStake(stakes, "ENTRY FEE", 20, kit::kMuted);
    card.panelFee = fee.row;
    card.labelFee = fee.amount;
    const StakeParts prize = AddStake(stakes, "PRIZE", 30, kit::kGold);
    card.panelPrize = prize.row;
    card.labelPrizeHeader = prize.header;
    card.labelPrize = prize.amount;
    // Stands in the same column as the stakes, so it takes their place when they are hidden.
    trim.freeRide = kit::Label(stakes, kit::kHeading.Sized(22).Colored(kit::kGreen), "FREE RIDE").GetNode();

    Node& footer = kit::Dock(kit::Area(sheet, "Footer"), Align::Bottom, kFooterHeight, Margins::Symmetric(14, 0));
    kit::Dock(kit::Divider(footer), Align::Top, 2);
    card.labelStats = kit::Label(footer, kit::kCaption.Sized(15).Left());
    trim.go = kit::Place(kit::Card(footer, "Go", kit::kOrange), Align::Right, {4, 1}, {104, 38});
    kit::AsRow(trim.go, 2);
    kit::Label(trim.go, kit::kHeading.Sized(20), "RIDE");
    kit::Icon(trim.go, "play", 24);
}

}  // namespace

void BuildLevelCard(Node& node) {
    auto& card = node.Add<PanelLevelNode>();
    auto& trim = node.Add<LevelCardTrim>();
    trim.frame = kit::Size(kit::AsCard(node, kit::kBlue), kLevelCardSize);
    trim.frame->shape.radius = kit::kPanelRadius;
    trim.frame->shape.shadowBlur = 12;
    AddRoad(trim, node);
    AddPhoto(card, trim, node);
    AddDetails(card, trim, node);

    // The whole card is the button. RIDE has no handler of its own and merely shows that the card
    // can be clicked.
    ui::Button& button = kit::OnClick(kit::AsButton(node, kit::kPanelRadius), card, &PanelLevelNode::OnNodeClicked);
    button.pressedScale = 0.98f;
    card.button = kit::Linkable(button);
}

}  // namespace fw::content
