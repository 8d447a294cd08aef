/*
 * Builds the widgets that show a player: attribute bars, chat rows, rank badges, match cards and
 * speech bubbles. The rows are templates, registered by name in RegisterPlayerWidgets and fetched
 * through the typed functions above it, so the names must match in both. The badge, the card and
 * the bubble are built straight under a parent and returned for the caller to place. Either way a
 * game component on the node receives the labels and pictures it is to change.
 */
#include "content/screens/player_widgets.h"

#include "engine/animation/animator.h"
#include "engine/ui/font.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr float kAttributeNameWidth = 112;
constexpr float kRaysTurnSeconds = 14;

void BuildAttributeBar(Node& node) {
    ui::BoxOf(node);
    auto& bar = kit::Height(node, 30).Add<GameEngineShopItemPanelAttribute>();
    // The name is 112 - 6 = 106 wide and the track starts at 112, which leaves a gap of 6.
    bar.label = kit::Dock(kit::Label(node, kit::kCaption.Sized(15).Left()), Align::Left, kAttributeNameWidth - 6);

    // The fill is sized against the frame, so the frame is the groove's inside.
    const kit::BarParts parts = kit::Bar(kit::Fill(kit::Area(node, "Track"), {.left = kAttributeNameWidth}));
    Node& inside = kit::Fill(kit::Area(parts.frame, "Inside"), Margins::All(2));
    // The fill is moved before it is stretched, so that it stretches over the inset node and not
    // over the whole frame. At full length it then stops 2 short of the groove's edge.
    parts.fill.GetNode().SetParent(&inside, Keep::LocalPose);
    bar.rectFrame = ui::BoxOf(inside);
    bar.rectFill = parts.fill.GetBox().Stretch();
    parts.fill.GetNode().Add<GameEngineShopItemPanelAttributeFill>().attribute = bar;
}

void BuildChatRow(Node& node) {
    // This makes the node a button, and the next call lays out its label and icons side by side.
    // The label grows, which pushes the icons to the right end.
    kit::AsListRow(node, kit::kTouchSize);
    kit::AsRow(node, 8, Align::Left, Margins::Symmetric(14, 0));
    auto& row = node.Add<ChatMessage>();
    row.labelMessage = kit::Grow(kit::Label(node, kit::kStrong.Sized(20).Left()));
    row.imageAnimation = kit::Size(kit::Picture(node, "Animation", ui::IconSprite("human-handsup")), Vec2{24});
    row.imageAudio = kit::Size(kit::Picture(node, "Audio", ui::IconSprite("volume-high")), Vec2{24});
}

void BuildChatHeader(Node& node) {
    ui::BoxOf(node);
    kit::Height(node, 26).Add<ChatMessageHeader>().labelHeader =
        kit::Fill(kit::Label(node, kit::kCaption.Left()), {.left = 4});
}

Node& AddTurningRays(Node& card) {
    Node& rays = kit::Place(kit::Area(card, "Stripes"), Align::Center, {}, Vec2{680});
    kit::Picture(rays, "Rays", kit::RaysPicture()).color = kit::kGold.WithAlpha(0.85f);
    AnimationClip turn(kRaysTurnSeconds, Playback::Loop);
    // The clip finds the picture by the name "Rays", so the two must stay alike. A full turn in 14
    // s ends where it began, and the loop shows no jump.
    turn.EulerAngles("Rays", {{0, {}}, {kRaysTurnSeconds, {0, 0, -360}}});
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Turn", std::move(turn));
    rays.Add<Animator>(graph).unscaledTime = true;
    return rays;
}

}  // namespace

RankStatus& RankBadge(kit::NodeRef parent, float size) {
    ui::Image& picture = kit::Size(kit::Picture(parent, "Rank"), Vec2{size});
    auto& badge = picture.GetNode().Add<RankStatus>();
    const kit::TextLook look = kit::kHeading.Sized(size * 0.44f);
    badge.imageRank = picture;
    badge.labelRank = kit::Label(picture, look);
    badge.labelRank->effects.shadowColor = kBlack.WithAlpha(0.35f);
    badge.labelRank->effects.shadowOffset = {0, -size / 32};
    // Both styles come from one look and differ in size, so a long number can use the smaller one.
    // For a badge of 64 they are about 28 and 20.
    badge.fontBig = look.style;
    badge.fontSmall = look.Sized(size * 0.32f).style;
    return badge;
}

PlayerMatchPreviewNode& PlayerCard(kit::NodeRef parent, std::string name, Color sideColor) {
    Node& node = kit::Size(kit::Area(parent, std::move(name)), kPlayerCardSize);
    auto& card = node.Add<PlayerMatchPreviewNode>();
    // The rays are added before the panel so that they lie behind it. At 680 across they reach
    // well past the card's 280 by 360.
    card.particleStripes = AddTurningRays(node);

    ui::Image& panel = kit::Panel(node);
    // An opaque panel hides the rays behind the card, so they show only around it.
    panel.color.a = 1;
    ui::Image& band = kit::Patch(panel, "Band", sideColor, {kit::kPanelRadius - 2, 0});
    kit::Dock(band, Align::Top, 104, Margins::All(2)).shape.bottomShade = kWhite.Shaded(0.75f);

    card.imagePreview = kit::Place(kit::Avatar(panel, 148), Align::Center, {0, 74});
    card.rankStatus = kit::Place(RankBadge(panel, 64), Align::Center, {-66, 20});
    card.imageCountry = kit::Place(kit::Flag(panel, 48), Align::Center, {66, 20});
    // The two badges end 180 - 20 + 32 = 192 below the card's top, so the name starts at 198. It
    // ends at 238, just above the lines, which begin at 360 - 14 - 104 = 242.
    card.labelName = kit::Dock(kit::Label(panel, kit::kHeading.Sized(28)), Align::Top, 40, {16, 16, 198, 0});

    auto& lines = kit::Dock(kit::Column(panel, 8, Align::Center), Align::Bottom, 104, {20, 20, 0, 14});
    card.panelScore = kit::Height(kit::Well(lines, "Score"), 42).GetNode();
    card.labelScore = kit::Fill(kit::Label(card.panelScore, kit::kHeading.Sized(22)), Margins::Symmetric(8, 0));
    card.labelCoins = kit::Amount(lines, "CN", 30).label;

    const kit::ButtonLook friendLook = kit::kSecondary.Sized(kPlayerCardSize.x, kit::kTouchSize);
    ui::Button& addFriend = kit::Button(node, "AddFriend", "ADD FRIEND", friendLook, "account-plus");
    // The button hangs below the card: its top is kGap under the card's bottom edge, so it lies
    // outside kPlayerCardSize and the caller has to leave room for it.
    card.buttonAddFriend = kit::Place(addFriend, Align::Bottom, {0, -kit::kTouchSize - kit::kGap});
    card.labelAddFriend = kit::CaptionOf(addFriend);

    ui::Label& winner = kit::Label(node, kit::kTitle.Sized(46).Colored(kit::kGold).OverPicture(), "WINNER");
    card.labelWinner = kit::Place(winner, Align::Top, {0, 28}, {kPlayerCardSize.x, 56});
    return card;
}

SpeechBubble& Bubble(kit::NodeRef parent, Align tail) {
    constexpr float kTailSize = 18;
    ui::Image& balloon = kit::Height(kit::Patch(parent, "Bubble", kWhite, 16), 46);
    balloon.shape.shadowColor = kit::kNavyDeep.WithAlpha(0.35f);
    balloon.shape.shadowOffset = {0, -3};
    balloon.shape.shadowBlur = 8;
    // Only the width follows the text. The height stays at 46.
    kit::FitContent(kit::AsRow(balloon, 0, Align::Center, Margins::Symmetric(18, 0)), true, false);

    const Vec2 corner = ui::PointOf(tail);
    Node& tip = kit::Floating(kit::Patch(balloon, "Tail", kWhite, 3)).GetNode();
    ui::BoxOf(tip).SetAnchors(corner, corner).SetSizeDelta(Vec2{kTailSize});
    // The tail is anchored to the chosen corner and moved 32 inwards along the edge: by 32 when
    // corner.x is 0, by -32 when it is 1, and not at all for a middle. This keeps it off the
    // balloon's rounded corners.
    ui::BoxOf(tip).SetAnchoredPosition({Lerp(32.0f, -32.0f, corner.x), 0});
    tip.SetLocalEulerAngles({0, 0, 45});

    auto& bubble = balloon.GetNode().Add<SpeechBubble>();
    // The label comes after the tail, so the tail can't cover the text.
    bubble.text = kit::Label(balloon, kit::kStrong.Colored(kit::kNavy));
    return bubble;
}

Template<GameEngineShopItemPanelAttribute> AttributeBarTemplate() {
    return Templates().Find<GameEngineShopItemPanelAttribute>("AttributeBar");
}
Template<ChatMessage> ChatRowTemplate() {
    return Templates().Find<ChatMessage>("ChatMessage");
}
Template<ChatMessageHeader> ChatHeaderTemplate() {
    return Templates().Find<ChatMessageHeader>("ChatMessageHeader");
}

void RegisterPlayerWidgets() {
    Templates().Register("AttributeBar", BuildAttributeBar);
    Templates().Register("ChatMessage", BuildChatRow);
    Templates().Register("ChatMessageHeader", BuildChatHeader);
}

}  // namespace fw::content
