/*
 * Builds the bar at the top of the menus and decides in each frame whether it is seen and takes
 * input. AddHeaderBar makes the MenuHeader first, then fills one row with home, profile, balances,
 * offer, navigation and options; the order of the calls is the order in the row. The builders put
 * their widgets into the header's fields and bind the clicks to its methods. Buttons that must go
 * dead offline are also gathered in buttonsHeaderDisabledOfflineMode. PlayOnTrigger prepares small
 * animations that rest until their trigger is set.
 */
#include "content/items/items.h"
#include "content/kit/sketch.h"
#include "content/screens/front_screens.h"
#include "content/screens/player_widgets.h"
#include "content/sounds/sound_names.h"
#include "engine/animation/animator.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr float kSpacing = 6;

/// Shows the bar only with the screens that have it, and lets it take input only while such a screen does.
class HeaderPresence final : public Component {
    void OnLateUpdate() override {
        constexpr float kFadeRate = 6;  // 1/s
        // The manager is used without a test, so one has to exist for as long as the bar is
        // updated.
        const MenuManager& manager = *MenuManager::Current();
        const GameEngineMenu* menu = manager.CurrentMenu;
        // With no current menu, or while the manager has a menu owner, the last answer stands. The
        // bar then stays as it is and doesn't flicker between two screens.
        if (menu && !manager.GetMenuOwner()) isWanted = menu->menuHeader.Get() != nullptr;

        auto& group = GetNode().Require<ui::Group>();
        // A full fade takes 1/6 s. At 60 frames a second the alpha moves by 0.1 in each frame, and
        // MoveTowards stops at the target without passing it.
        group.alpha = MoveTowards(group.alpha, isWanted ? 1.0f : 0.0f, kFadeRate * Time::Delta());
        // Input goes by the current menu and not by isWanted, so a bar that is still fading out,
        // or merely kept in view, takes none. The order of the tests keeps a null menu from being
        // asked.
        group.interactable = group.blocksPointer = menu && menu->menuHeader && menu->IsInteractable();
    }

    bool isWanted = false;
};

/// Lets the node play the clip once for each trigger, and rest in its first pose.
void PlayOnTrigger(kit::NodeRef node, const std::string& trigger, const std::string& state, AnimationClip clip) {
    // Graph and caller share nothing but the trigger's name, so the names passed in must match
    // those that are set later.
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddTrigger(trigger).AddState("Rest").AddState(state, std::move(clip));
    graph->AddTransition({.from = "Rest", .to = state, .when = {IsTrue(trigger)}});
    // An exit time of 1 is the end of the clip, so it plays through before the node goes back to
    // rest.
    graph->AddTransition({.from = state, .to = "Rest", .exitTime = 1});
    node->Add<Animator>(std::move(graph));
}

/// A button that lies flat in the bar.
ui::Button& Pill(kit::NodeRef parent, std::string name, float width) {
    ui::Image& face =
        kit::Size(kit::Patch(parent, std::move(name), kit::kNavyLight, kit::kCardRadius), {width, kit::kTouchSize});
    return kit::AsButton(face);
}

ui::Image& Glyph(kit::NodeRef button, std::string_view icon, Color color = kWhite) {
    // The icon is drawn at about twice the 34 units it is shown at, which keeps it sharp on dense
    // screens.
    constexpr int kPixels = 72;
    return kit::Place(kit::Picture(button, "Glyph", ui::IconSprite(icon, color, kPixels)), Align::Center, {}, Vec2{34});
}

kit::BadgeParts CornerBadge(kit::NodeRef button, std::string text) {
    const kit::BadgeParts badge = kit::Badge(button, std::move(text), kit::kRed, 22);
    // Floating keeps the badge out of the button's own layout, and the positive offset pushes it a
    // little past the corner.
    kit::Place(kit::Floating(badge.pill), Align::TopRight, {4, 5});
    return badge;
}

ui::Button& AddProfile(MenuHeader& header, kit::NodeRef row) {
    // The text fits between the two pictures: the avatar ends at 5 + 46 = 51, the text runs from
    // 58 to 194, and the rank badge begins at 250 - 3 - 50 = 197.
    constexpr float kTextLeft = 58, kTextWidth = 136;
    ui::Button& button = kit::OnClick(Pill(row, "Profile", 250), header, &MenuHeader::OnPlayerProfileClicked);
    header.imageProfilePicture = kit::Place(kit::Avatar(button, 46), Align::Left, {5, 0});
    header.labelUserName = kit::Place(kit::Label(button, kit::kStrong.Sized(19).Left()), Align::TopLeft,
                                      {kTextLeft, -5}, {kTextWidth, 26});

    const kit::BarParts xp = kit::Bar(button, kit::kSky, 14);
    header.xpBarFrame = kit::Place(xp.frame, Align::BottomLeft, {kTextLeft, 9}, {kTextWidth, 14}).GetBox();
    // The fill starts with no width, so the bar is empty at first. Its height is the frame's 14
    // less 2 above and below, and its left alignment makes it grow to the right.
    header.xpBarFill = kit::Place(xp.fill, Align::Left, {2, 0}, {0, 10}).GetBox();
    header.rankStatus = kit::Place(RankBadge(button, 50), Align::Right, {-3, 0});
    return button;
}

// Carries the parts of a new balance to AddBalances, which binds them. The button is a reference
// to a widget that lives in the row, so this owns nothing of it.
struct Balance {
    ui::Button& button;
    kit::AmountParts amount;
};

Balance AddBalance(kit::NodeRef row, std::string name, std::string_view currency, float width) {
    ui::Button& button = Pill(row, std::move(name), width);
    const kit::AmountParts amount = kit::Amount(button, currency, 23);
    // The 34 on the right keeps the amount clear of the plus, which takes 24 + 7 = 31 there.
    kit::Fill(amount.node, {.left = 8, .right = 34}).Require<ui::StackLayout>().alignment = Align::Left;
    ui::Image& plus = kit::Patch(button, "Plus", kit::kPositive.color, ui::kFullyRound);
    kit::Icon(kit::Place(plus, Align::Right, {-7, 0}, Vec2{24}), "plus", 20);
    // The tint of the button's states goes to the plus alone, and the pill keeps its color.
    button.tintTarget = plus;
    return {button, amount};
}

void AddCoinFlare(MenuHeader& header, kit::NodeRef coin) {
    constexpr float kSeconds = 0.6f;
    ui::Image& flare = kit::Picture(coin, "Flare", kit::SparkPicture());
    // At scale 0 the flare can't be seen. Its clip grows it to 1.2 by 0.3 s and ends at 0 again,
    // so nothing is left on the coin.
    flare.GetNode().SetLocalScale(Vec3{0});
    AnimationClip glint(kSeconds);
    glint.Scale("", {{0, Vec3{0}}, {kSeconds / 2, Vec3{1.2f}, Ease::Out}, {kSeconds, Vec3{0}, Ease::In}})
        .EulerAngles("", {{0, {}}, {kSeconds, {0, 0, 90}}});
    PlayOnTrigger(flare, "Flare", "CoinFlareAnimation", std::move(glint));
    header.flareImage = flare;
}

void AddBalances(MenuHeader& header, kit::NodeRef row) {
    const Balance coins = AddBalance(row, "Coins", "CN", 156);
    header.buttonCoins = kit::OnClick(coins.button, header, &MenuHeader::OnAddCoinsClicked);
    header.labelCoins = coins.amount.label;
    header.layoutCoins = coins.amount.node.Require<ui::StackLayout>();
    header.panelCoinOfferAvailable = CornerBadge(coins.button, "!").pill.GetNode();
    AddCoinFlare(header, coins.amount.icon);

    const Balance cash = AddBalance(row, "Cash", "CA", 126);
    kit::OnClick(cash.button, header, &MenuHeader::OnAddCashClicked);
    header.labelCash = cash.amount.label;
    header.layoutCash = cash.amount.node.Require<ui::StackLayout>();
    header.buttonsHeaderDisabledOfflineMode.insert(header.buttonsHeaderDisabledOfflineMode.end(),
                                                   {coins.button, cash.button});
}

void AddOfferButton(MenuHeader& header, kit::NodeRef row) {
    // This group grows into the width that the rest of the row leaves, which pushes navigation and
    // options to the far end.
    header.canvasOffersPanel = kit::Grow(kit::Height(kit::Group(row, "Offers"), kit::kTouchSize));
    ui::Image& picture = kit::Place(kit::Picture(header.canvasOffersPanel, "Offer"), Align::Center, {}, Vec2{66});
    header.buttonOffer = kit::OnClick(kit::AsButton(picture), header, &MenuHeader::OnOfferClicked);
    header.labelOfferTimeLeft =
        kit::Place(kit::Label(picture, kit::kHeading.Sized(15).OverPicture()), Align::Bottom, {}, {84, 18});
    header.buttonsHeaderDisabledOfflineMode.emplace_back(header.buttonOffer);
}

SpritePtr WheelIcon() {
    constexpr Color kPies[] = {kit::kOrange, kit::kSky, kit::kGold, kit::kRed, kit::kGreen, kit::kPurple};
    constexpr float kPieAngle = 2 * kPi / std::size(kPies);
    kit::Sketch wheel(96, 96);
    // Each shape covers those before it. The pies reach out to 41, so the disc of 48 leaves a
    // white rim around them, and the hub is drawn last to hide their tips.
    wheel.Disc(Vec2{50}, 48, kWhite);
    for (size_t pie = 0; pie < std::size(kPies); ++pie) {
        wheel.Shape(Vec2{50}, 42, kPies[pie], [=](Vec2 at) {
            // The remainder brings the angle into the range from -pi to pi, so a pie is found
            // across the seam. For pie 5, centered at 300 degrees, a point at -60 gives -360,
            // which becomes 0: the middle of the pie.
            const float offMiddle = std::remainder(std::atan2(at.y, at.x) - float(pie) * kPieAngle, 2 * kPi);
            // A distance that is negative inside: the larger of that to the circle and that to the
            // pie's sides. The angle is multiplied by the radius to make it a length too. In the
            // middle of a pie at radius 20 the values are -21 and about -10.5, so the point is
            // inside.
            return std::max(Length(at) - 41, (std::abs(offMiddle) - kPieAngle / 2) * Length(at));
        });
    }
    return wheel.Disc(Vec2{50}, 11, kWhite).Finish();
}

void AnimateIcons(MenuHeader& header) {
    AnimationClip turn(1.6f);
    // Two full turns, so the wheel ends in the pose it started from and can go back to rest
    // without a jump.
    turn.EulerAngles("", {{0, {}}, {1.6f, {0, 0, -720}, Ease::InOut}});
    PlayOnTrigger(header.spinImage, "Spin", "SpinAnimation", std::move(turn));

    AnimationClip swell(0.5f);
    // OutBack overshoots its target, so the icon dips a little below its normal size before it
    // settles.
    swell.Scale("", {{0, Vec3{1}}, {0.2f, Vec3{1.6f}, Ease::Out}, {0.5f, Vec3{1}, Ease::OutBack}});
    PlayOnTrigger(header.imageMessages, "ScaleUp", "ScaleUpAnimation", std::move(swell));
}

/// The row that is dead while the player is offline.
void AddNavigation(MenuHeader& header, kit::NodeRef parent) {
    ui::StackLayout& row = kit::Named(kit::Row(parent, kSpacing), "Navigation");
    header.canvasHeaderPanelTop = row.GetNode().Add<ui::Group>();
    // Each button made through this helper is also entered in the list of those that go dead
    // offline, so a new one needs no further step.
    const auto add = [&](const char* name, void (MenuHeader::*onClick)()) -> ui::Button& {
        ui::Button& button = kit::OnClick(Pill(row, name, kit::kTouchSize), header, onClick);
        header.buttonsHeaderDisabledOfflineMode.emplace_back(button);
        return button;
    };

    header.buttonShop = add("Shop", &MenuHeader::OnShopClicked);
    Glyph(header.buttonShop, "cart");
    header.panelShopItemAvailable = CornerBadge(header.buttonShop, "!").pill.GetNode();

    header.buttonWheel = add("Wheel", &MenuHeader::OnWheelClicked);
    header.spinImage = kit::Place(kit::Picture(header.buttonWheel, "Glyph", WheelIcon()), Align::Center, {}, Vec2{38});
    const kit::BadgeParts spins = CornerBadge(header.buttonWheel, "1");
    header.panelSpinAvailable = spins.pill.GetNode();
    header.labelSpinAvailable = spins.label;

    header.buttonLeaderboards = add("Leaderboards", &MenuHeader::OnGameCenterClicked);
    Glyph(header.buttonLeaderboards, "trophy");
    header.buttonFriends = add("Friends", &MenuHeader::OnFriendsClicked);
    Glyph(header.buttonFriends, "account-multiple");

    header.buttonMessages = add("Messages", &MenuHeader::OnMessageClicked);
    header.imageMessages = Glyph(header.buttonMessages, "email");
    header.panelMessageAvailable = CornerBadge(header.buttonMessages, "!").pill.GetNode();
    // The clips are attached to spinImage and imageMessages, so both must be set by now.
    AnimateIcons(header);
}

void AddTournamentPanel(MenuHeader& header, kit::NodeRef bar) {
    ui::Image& panel = kit::Patch(bar, "Tournament", kit::kNavy, {0, kit::kCardRadius});
    // The panel is 32 high and placed 32 below the lower edge, so it hangs directly under the bar.
    // Its upper corners are square to join the bar.
    kit::AsRow(kit::Place(panel, Align::Bottom, {0, -32}, {280, 32}));
    header.labelTournamentName = kit::Label(panel, kit::kCaption);
    header.labelResetTime = kit::Label(panel, kit::kCaption.Colored(kWhite));
    header.panelTournaments = kit::Hidden(panel).GetNode();
}

}  // namespace

MenuHeader& AddHeaderBar(Node& layer) {
    Node& node = kit::Dock(kit::Area(layer, "MenuHeader"), Align::Top, kit::kHeaderHeight);
    // Starts invisible, in step with isWanted, so the bar fades in with the first menu that has a
    // header.
    node.Add<ui::Group>().alpha = 0;
    node.Add<HeaderPresence>();
    auto& header = node.Add<MenuHeader>();
    header.rewardPlayedTutorial = &NamedItem(item_ids::kPlayedTutorial);
    header.itemFreeCoinsVideo = &NamedItem(item_ids::kFreeCoinsVideo);
    header.itemsCoinOffers = {&NamedItem(item_ids::kFreeGift)};
    header.clipMessage = Sounds().Get(sounds::kMessage);

    // Added before the panel with the buttons, so that it lies behind them.
    ui::Image& bar = kit::Patch(node, "Bar", kit::kNavy);
    bar.shape = {.bottomShade = kWhite.Shaded(0.85f),
                 .shadowColor = kBlack.WithAlpha(0.3f),
                 .shadowOffset = {0, -3},
                 .shadowBlur = 8};
    header.canvasHeaderPanel = kit::Group(node, "Panel");
    ui::StackLayout& row = kit::Fill(kit::Row(header.canvasHeaderPanel, kSpacing), Margins::Symmetric(12, 0));

    header.buttonHome =
        kit::OnClick(kit::IconButton(row, "Home", "home", kit::kBlue), header, &MenuHeader::OnHomeClicked);
    header.buttonsHeaderDisabledOfflineMode.emplace_back(AddProfile(header, row));
    AddBalances(header, row);
    AddOfferButton(header, row);
    AddNavigation(header, row);
    // Neither this button nor Home is entered in the offline list, so the player can still reach
    // both without a connection.
    Glyph(kit::OnClick(Pill(row, "Options", kit::kTouchSize), header, &MenuHeader::OnMenuOptions), "settings");
    AddTournamentPanel(header, header.canvasHeaderPanel);
    return header;
}

}  // namespace fw::content
