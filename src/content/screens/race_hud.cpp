/*
 * Builds the node tree of the race HUD and of its messages, and stores the pieces in the fields of
 * HUD, PlayerInfo, RewardBubble and Message for the game code to drive. AddHud makes both player
 * panels first, because AddButtons then turns their avatars into profile buttons. The two panels
 * come from the same functions, mirrored through a Side. Reward bubbles and messages are handed
 * over as a name with a build function, so that one can be made when it is needed.
 */
#include "content/screens/player_widgets.h"
#include "content/screens/race_screen_parts.h"
#include "content/sounds/sound_names.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/font.h"
#include "game/race/messages.h"
#include "game/race/reward_bubble.h"

namespace fw::content::race_screen {
namespace {

using kit::Align;
using kit::Margins;

constexpr float kPanelHeight = 76;
// Leaves 36 below the player panels, which end at kEdge + kPanelHeight = 16 + 76 = 92.
constexpr float kMessagesTop = 128;
constexpr float kMessageHeight = 52;
constexpr float kMessageWidth = 1000;

/// One of the screen's two sides.
struct Side {
    Align corner;
    // Offsets are written for the left side and multiplied by this, so 38 becomes -38 on the
    // right.
    float inwards;  // the sign of x
    Color color;

    kit::TextLook Text(const kit::TextLook& look) const { return inwards > 0 ? look.Left() : look.Right(); }
};

constexpr Side kLocalSide{Align::TopLeft, 1, kit::kSky};
constexpr Side kOpponentSide{Align::TopRight, -1, kit::kRed};

/// HUD buttons stay out of the gamepad's reach, whose submit button is also its jump.
ui::Button& Unfocusable(ui::Button& button) {
    button.navigation.mode = ui::NavigationMode::None;
    return button;
}

void AddPortrait(PlayerInfo& info, Node& plate, const Side& side) {
    Node& portrait = kit::Size(kit::Area(plate, "Portrait"), {70, 60});
    info.imageProfile = kit::Place(kit::Avatar(portrait, 60), side.corner);
    info.imageProfile->shape.outlineColor = side.color;
    info.rankStatus = kit::Place(RankBadge(portrait, 34), side.corner, {side.inwards * 38, -31});
}

void AddNameAndTime(PlayerInfo& info, Node& plate, const Side& side) {
    Node& block = kit::Size(kit::Area(plate, "NameAndTime"), {144, 60});
    kit::TextLook name = side.Text(kit::kStrong.Sized(17));
    name.style.minSize = 15;  // a guest's long number is better cut than shrunk
    // The name's 22 and the clock's 38 add up to the block's height of 60; change one and the
    // other must follow.
    info.labelName = kit::Dock(kit::Label(block, name), Align::Top, 22);

    kit::TextLook clock = side.Text(kit::kHeading.Sized(32).Colored(kit::kGold));
    clock.style.evenDigits = true;
    info.labelTime = kit::Dock(kit::Label(block, clock, "0.00"), Align::Bottom, 38);
    ui::Image& issue = kit::Picture(block, "ConnectIssue", ui::IconSprite("wifi-off", kit::kRed));
    info.connectIssue = kit::Place(issue, side.corner, {0, -26}, Vec2{30});
    // 118 plus the flag's 26 makes 144, the block's width, so the flag ends flush with its inner
    // edge.
    info.imageCountryFlag = kit::Place(kit::Flag(block, 26), side.corner, {side.inwards * 118, -31});
}

void AddScore(PlayerInfo& info, Node& plate, const Side& side) {
    info.imageScore = kit::Size(kit::Patch(plate, "Score", kit::kNavyDeep.WithAlpha(0.7f), 12), {132, 56});
    info.labelScore = kit::Label(info.imageScore, side.Text(kit::kStrong.Sized(16)));
    kit::Fill(*info.labelScore, Margins::Symmetric(10, 0));
    // Setting or clearing the text is enough to show or hide the box. The lambda keeps a reference
    // to info, which sits on an ancestor of the plate that carries the check.
    ShowWhile(info.imageScore, [&info] { return !info.labelScore->Text().empty(); });
}

PlayerInfo& AddPlayerPanel(HUD& hud, std::string name, const Side& side) {
    auto& info = kit::Area(hud, std::move(name)).Add<PlayerInfo>();
    info.teamColor = side.color;

    Node& plate = Glass(info, "Plate").GetNode();
    // The width of 0 is not final: FitContent takes it from the row's content, while the height
    // stays fixed.
    kit::Place(plate, side.corner, {side.inwards * kEdge, -kEdge}, {0, kPanelHeight});
    kit::FitContent(kit::AsRow(plate, 8, Align::Center, Margins::Symmetric(10, 0)), true, false);
    // From the screen's edge inwards.
    for (auto addPart : {AddPortrait, AddNameAndTime, AddScore}) {
        addPart(info, plate, side);
        // Moving the newest part to the front reverses the row on the right: Portrait, then
        // NameAndTime Portrait, then Score NameAndTime Portrait, which leaves the portrait at the
        // screen's edge. This needs addPart to add exactly one child to the plate.
        if (side.inwards < 0) plate.Children().back()->SetSiblingIndex(0);
    }

    // Comes to (24, -106) on the left and (-24, -106) on the right. The bubble hangs on info and
    // not on the plate, whose row would otherwise lay it out as a further part.
    const Vec2 belowPortrait{side.inwards * (kEdge + 8), -kEdge - kPanelHeight - 14};
    info.speechBubble = kit::Place(Bubble(info, side.corner), side.corner, belowPortrait);
    return info;
}

ui::Button& AddProfileButton(const PlayerInfo& info) {
    // Needs AddPortrait to have set imageProfile. The avatar must take hits before a button on its
    // node can be pressed.
    info.imageProfile->takesHits = true;
    return Unfocusable(info.imageProfile->GetNode().Add<ui::Button>());
}

void AddButtons(HUD& hud) {
    const Color face = kit::kNavy.WithAlpha(0.9f);
    hud.buttonPause = Unfocusable(kit::Place(kit::IconButton(hud, "Pause", "pause", face), Align::Top, {0, -kEdge}));
    kit::OnClick(*hud.buttonPause, hud, &HUD::OnPauseClicked);
    kit::Shortcut(*hud.buttonPause, "Pause").onlyIfMenuIsTopLevel = false;

    ui::Button& camera = kit::Hidden(kit::IconButton(hud, "Camera", "video", face));
    hud.buttonCamera = Unfocusable(kit::Place(camera, Align::Top, {kit::kTouchSize + kit::kGap, -kEdge}));
    kit::OnClick(camera, hud, &HUD::OnCameraClicked);

    ui::Button& taunt = kit::Button(hud, "Taunt", "TAUNT", kit::kSecondary.Sized(170), "message-text");
    hud.buttonTaunt = kit::Hidden(kit::Place(taunt, Align::BottomLeft, Vec2{kit::kMargin}));
    kit::OnClick(taunt, hud, &HUD::OnTauntClicked);

    hud.buttonLocalProfile = kit::OnClick(AddProfileButton(*hud.playerInfoLeft), hud, &HUD::OnLeftProfileClicked);
    hud.buttonOpponentProfile = kit::OnClick(AddProfileButton(*hud.playerInfoRight), hud, &HUD::OnRightProfileClicked);
}

void AddTauntPanel(HUD& hud) {
    ui::Image& panel = kit::Place(kit::Panel(hud, "Taunts"), Align::BottomLeft, {kit::kMargin, 98}, {350, 376});
    const kit::ListParts list = kit::List(panel, "Phrases", 6);
    kit::Fill(list.node, Margins::Symmetric(14, 6));
    hud.panelChat = panel.GetNode();
    hud.scrollRectChat = list.area;
    hud.scrollViewChat = list.view;
    hud.templateChatMessage = ChatRowTemplate();
    hud.templateChatMessageHeader = ChatHeaderTemplate();
}

AnimationClip RewardClip() {
    constexpr float kIn = 0.35f, kOut = 3.7f, kGone = 4;  // s
    AnimationClip clip(kGone);
    // Fades in over 0.35 s, holds until 3.7 and is gone at 4, while the scale overshoots 1 and
    // settles. OnFullyVisible is called as the fade-in ends and OnAnimationDone at the clip's very
    // end.
    clip.Property<ui::Group>("", "alpha", &ui::Group::alpha, {{0, 0}, {kIn, 1, Ease::Out}, {kOut, 1}, {kGone, 0}})
        .Scale("", {{0, Vec3{0.7f}}, {kIn, Vec3{1}, Ease::OutBack}})
        .Call(kIn, &RewardBubble::OnFullyVisible)
        .Call(kGone, &RewardBubble::OnAnimationDone);
    return clip;
}

void BuildRewardBubble(Node& node) {
    ui::BoxOf(node).Place(Align::Bottom, {0, kit::kMargin}, {400, 92});
    // Invisible until the clip runs, or the bubble could flash up at full strength first.
    node.Add<ui::Group>().alpha = 0;
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Show", RewardClip());
    node.Add<Animator>(graph).unscaledTime = true;
    auto& chime = node.Add<AudioSource>();
    chime.clip = Sounds().Get(sounds::kRewardReveal);
    chime.spatial = false;

    ui::Image& plate = Glass(node, "Plate");
    plate.shape.outlineWidth = 3;
    plate.shape.outlineColor = kit::kGold;
    auto& bubble = node.Add<RewardBubble>();
    bubble.rewardImage = kit::Place(kit::Picture(plate, "Picture"), Align::Left, {12, 0}, Vec2{72});
    bubble.labelImageText = kit::Label(bubble.rewardImage, kit::kHeading.Sized(22).OverPicture());
    // The picture covers 12 to 84, so the text starts 14 after it.
    auto& lines = kit::Fill(kit::Column(plate, 2, Align::Left), {.left = 98, .right = 16});
    bubble.rewardText = kit::Label(lines, kit::kHeading.Left().Colored(kit::kGold));
    bubble.rewardCondition = kit::Label(lines, kit::kBody.Sized(18).Left());
}

void BuildMessage(Node& node) {
    ui::BoxOf(node);
    kit::Height(node, kMessageHeight).Add<ui::Group>();
    auto& message = node.Add<Message>();
    message.points = Defs::kNoValueInt;

    // 12 higher than the row, so the mask leaves 6 spare above and below. The line inside has the
    // same fixed size instead of filling the mask, so that resizing panelReveal crops the text and
    // does not squeeze it.
    const Vec2 size{kMessageWidth, kMessageHeight + 12};
    auto& reveal = kit::Place(kit::Area(node, "Reveal"), Align::Center, {}, size).Add<ui::Mask>();
    message.panelReveal = reveal.GetBox();
    auto& line = kit::Place(kit::Row(reveal, 0), Align::Center, {}, size);
    const kit::TextLook look = kit::kTitle.Sized(42).OverPicture();
    message.labelText = kit::Label(line, look);
    message.labelScore = kit::Label(line, look.Colored(kit::kGold));
}

}  // namespace

HUD& AddHud(Node& layer) {
    auto& hud = kit::Area(layer, "HUD").Add<HUD>();
    hud.playerInfoLeft = AddPlayerPanel(hud, "PlayerInfoLeft", kLocalSide);
    hud.playerInfoRight = AddPlayerPanel(hud, "PlayerInfoRight", kOpponentSide);
    AddButtons(hud);
    AddTauntPanel(hud);
    hud.rewardBubbleCanvas = kit::Area(hud, "Rewards");
    hud.rewardBubbleTemplate = {"RewardBubble", BuildRewardBubble};
    return hud;
}

Messages& AddMessages(Node& layer) {
    auto& list = kit::Named(kit::Column(layer, 0), "Messages");
    // Room for three rows: 3 * 52 = 156, from 128 to 284 below the top.
    auto& messages = kit::Dock(list, Align::Top, 3 * kMessageHeight, {.top = kMessagesTop}).GetNode().Add<Messages>();
    messages.templateMessage = {"Message", BuildMessage};
    return messages;
}

}  // namespace fw::content::race_screen
