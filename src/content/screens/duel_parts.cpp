/*
 * Builds the row in which two players' cards face each other across a middle strip that holds a
 * "VS" mark above a pot. AddDuel returns references to the parts it made, so the calling menu can
 * fill, hide or animate them without searching for nodes. The pot's mouth is a plain node that can
 * serve as an end point for PotCoins, and AddRemark takes a card that is already built.
 */
#include "content/screens/duel_parts.h"

#include "content/screens/match_pictures.h"

namespace fw::content {
namespace {

using kit::Align;

Node& AddVersusMark(kit::NodeRef parent) {
    Node& mark = kit::Place(kit::Area(parent, "Versus"), Align::Center, {0, 112}, Vec2{150});
    kit::Fill(kit::Picture(mark, "Glow", kit::GlowPicture()), kit::Margins::All(-50)).color =
        kit::kOrange.WithAlpha(0.9f);
    ui::Label& letters = kit::Label(mark, kit::kDisplay.Sized(92).OverPicture(), "VS");
    letters.GetNode().SetLocalEulerAngles({0, 0, 7});
    return mark;
}

}  // namespace

DuelParts AddDuel(Menu& menu, float height) {
    Node& stage = kit::Named(kit::Row(kit::Sheet(menu), 20), "Duel").GetNode();
    // Of the 1000 units the middle takes 280 and the two gaps of 20 take 40, which leaves 680 for
    // the two cards.
    kit::Place(stage, Align::Center, {0, height}, {1000, kPlayerCardSize.y});
    PlayerMatchPreviewNode& own = PlayerCard(stage, "Own", kit::kBlue);
    ui::Image& middle = kit::Size(kit::Picture(stage, "Middle"), {kDuelMiddleWidth, kPlayerCardSize.y});
    PlayerMatchPreviewNode& other = PlayerCard(stage, "Other", kit::kRed);

    Node& versus = AddVersusMark(middle);
    ui::Image& pot = kit::Place(kit::Picture(middle, "Pot", PotPicture()), Align::Center, {0, -82}, Vec2{196});
    ui::Label& amount = kit::Label(pot, kit::kTitle.Sized(42).Colored(kit::kGold).OverPicture());
    Node& mouth = kit::Place(kit::Area(pot, "Mouth"), Align::Center, {0, 40}, {});
    // The values must follow the field order of DuelParts.
    return {own, middle, versus, pot, mouth, kit::Place(amount, Align::Center, {0, -32}, {136, 52}), other};
}

CoinMover& PotCoins(Menu& menu, Node* from, Node* to) {
    CoinMover& mover = FlyingCoins(menu, from, to);
    mover.audioClip = {};
    mover.speedMin = 1.5f;
    mover.speedMax = 2;
    return mover;
}

RemarkParts AddRemark(PlayerMatchPreviewNode& card) {
    SpeechBubble& bubble = Bubble(card, Align::BottomRight);
    bubble.SetEnabled(false);  // or it would hide itself when it is first shown
    kit::Place(bubble, Align::TopRight, {-120, 24});
    return {bubble.GetNode().Require<ui::Image>(), *bubble.text};
}

}  // namespace fw::content
