/*
 * Builds the popup that lists rewards, together with the recipes for its lines. AddRewardPopup
 * lays out the frame, gives the menu its labels, pictures and sounds, and hands it to the scene's
 * manager. No line exists at that point: the menu holds two templates, whose builders run when a
 * line is made. FillLine gives both kinds of line the same body and animator, and the clip from
 * UnlockClip reveals that body, starts its sound and bursts, and reports when it is done.
 */
#include "content/screens/service_screens.h"
#include "content/sounds/sound_names.h"
#include "engine/animation/animator.h"
#include "game/menu_framework/game_engine_play_audio_animation_event.h"
#include "game/services/popups/game_engine_reward_popup_node.h"
#include "game/services/popups/menu_reward_popup.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;
using Line = GameEngineRewardPopupNode;
using CountingLine = GameEngineRewardPopupNodeCurrency;

// The clip finds its targets by these two names, so FillLine has to build the nodes with the same
// constants.
constexpr const char* kContent = "LineContent";
constexpr const char* kIcon = "LineIcon";
constexpr float kLineHeight = 92;  // lines shrink towards the least height when there are many
constexpr float kLeastLineHeight = 40;
constexpr float kIconWidth = 120;
constexpr float kMedallionSize = 124;

// The content fades in from 0.15 s to 0.3 s and reaches its full size at 0.5 s, while the icon
// settles and the amount counts up until 1.1 s. AnimationDone is called at 1.2 s, when those
// tracks have ended.
AnimationClip UnlockClip() {
    constexpr float kReveal = 0.2f, kLanded = 0.5f, kCounted = 1.1f, kEnd = 1.2f;  // s
    AnimationClip clip(kEnd);
    // Plain lines share this clip, though they have no CountingLine whose factor could be driven.
    clip.Property<ui::Group>(kContent, "alpha", &ui::Group::alpha, {{kReveal - 0.05f, 0}, {kReveal + 0.1f, 1}})
        .Scale(kContent, {{kReveal - 0.05f, Vec3{0.6f}}, {kLanded, Vec3{1}, Ease::OutBack}})
        .Scale(kIcon, {{kReveal, Vec3{1.7f}}, {kCounted, Vec3{1}, Ease::OutElastic}})
        .Property<CountingLine>("", "factor", &CountingLine::factor, {{kReveal, 0}, {kCounted, 1, Ease::Out}})
        .Call(kReveal, &Line::PlayRevealAnimation)
        .Call(kReveal, &GameEnginePlayAudioAnimationEvent::PlayAudioAnimationEvent)
        .Call(kEnd, &Line::AnimationDone);
    return clip;
}

std::shared_ptr<const AnimatorGraph> MakeLineGraph() {
    auto graph = std::make_shared<AnimatorGraph>();
    // No transition joins the two states, so UnlockNode has to be started from code.
    graph->AddState("Waiting").AddState("UnlockNode", UnlockClip());
    return graph;
}

/// Answers the place from which its bursts fly.
Node& FillLine(Line& line) {
    // Made with the first line and then shared by the later ones. It is const because a change
    // would show in them too.
    static const std::shared_ptr<const AnimatorGraph> graph = MakeLineGraph();
    Node& root = line.GetNode();
    ui::BoxOf(root);
    kit::LayoutOf(root).SetMinHeight(kLeastLineHeight).SetPreferredHeight(kLineHeight);
    root.Add<Animator>(graph);
    root.Add<GameEnginePlayAudioAnimationEvent>().audioClip = Sounds().Get(sounds::kRewardReveal);

    // The well hangs on the root, outside the content, so the clip neither fades nor scales it and
    // it can be seen before the reveal.
    kit::Well(root);
    line.panelContent = kit::Group(root, kContent);
    kit::AsCard(line.panelContent);
    Node& slot = kit::Dock(kit::Area(line.panelContent, "Slot"), Align::Left, kIconWidth, {.left = 16});
    kit::Picture(slot, "Glow", kit::GlowPicture()).color = kit::kGold.WithAlpha(0.45f);
    line.image = kit::Fill(kit::Picture(slot, kIcon), Margins::Symmetric(0, 6));
    // The icon's slot reaches from 16 to 136 and the text starts at 120 + 32 = 152, which leaves
    // 16 between them.
    line.label = kit::Fill(kit::Label(line.panelContent, kit::kTitle.Sized(36).Left()), {kIconWidth + 32, 16, 0, 0});
    // This has the same place as the icon's slot but hangs on the root, so the bursts start at the
    // icon without being scaled or faded with the content.
    return kit::Dock(kit::Area(root, "Bursts"), Align::Left, kIconWidth, {.left = 16});
}

void BuildPlainLine(Node& root) {
    auto& line = root.Add<Line>();
    line.particleSystem = kit::Burst(FillLine(line), "Confetti", nullptr, 48);
}

void BuildCountingLine(Node& root) {
    auto& line = root.Add<CountingLine>();
    Node& bursts = FillLine(line);
    line.particleSystemCoin = kit::Burst(bursts, "Coins", kit::CurrencyPicture("CN"), 22);
    line.particleSystemCash = kit::Burst(bursts, "Cash", kit::CurrencyPicture("CA"), 16);
    line.particleSystemSpark = kit::Burst(bursts, "Sparks", kit::SparkPicture(), 22);
    line.particleSystemSpark->startColor = kit::kSky;
    // The field that a plain line fills with confetti shares the coin burst here, so no fourth
    // burst is made.
    line.particleSystem = line.particleSystemCoin;
}

/// A panel as high as its content, under a medallion and in front of golden rays.
Node& AddShowcase(Menu& menu) {
    kit::Scrim(menu, 0.8f);
    Node& window = kit::Window(menu, {560, 620});
    // Half of the medallion rises above the panel, so the window keeps 124 / 2 = 62 free at its
    // top.
    kit::AsColumn(window, 0, Align::Center, {.top = kMedallionSize / 2});
    kit::TurningRays(window, 1250, kit::kGold.WithAlpha(0.55f));

    ui::Image& panel = kit::Panel(window);
    panel.shape.outlineColor = kit::kGold;
    panel.shape.outlineWidth = 3;
    // The medallion's other half hangs into the panel. The top margin is therefore 62 and a gap,
    // or the title would lie under it.
    kit::AsColumn(panel, kit::kGap, Align::Top,
                  {kit::kMargin, kit::kMargin, kMedallionSize / 2 + kit::kGap, kit::kMargin});
    // The crown has no size and sits at the middle of the panel's top edge, so the medallion is
    // centred on that edge. Floating keeps it out of the column, where it would push the title
    // down.
    kit::Medallion(kit::Floating(kit::Place(kit::Area(panel, "Crown"), Align::Top, {}, Vec2{0})), "gift",
                   kMedallionSize);
    return panel.GetNode();
}

}  // namespace

void AddRewardPopup(MenuSceneParts& scene) {
    auto& menu = kit::BareMenu<MenuRewardPopup>(scene.popups);
    Node& panel = AddShowcase(menu);
    menu.labelTitle = kit::Height(kit::Label(panel, kit::kTitle.Sized(42).Colored(kit::kGold)), 50);
    menu.labelDescription = kit::Label(panel, kit::kParagraph.Sized(21));
    // Keeps the room of one text line even when the description is empty.
    kit::LayoutOf(menu.labelDescription).SetMinHeight(28);
    menu.listContent = kit::Column(panel, 8).GetNode();

    ui::Button& action = kit::Button(kit::Height(kit::Row(panel, 0, Align::Bottom), 72), "Collect", "COLLECT",
                                     kit::kPrimary.Sized(300, 64));
    // Cancel is a shortcut for the same button, so backing out of the popup runs OnActionClicked
    // as well.
    kit::Shortcut(kit::OnClick(action, menu, &MenuRewardPopup::OnActionClicked), "UICancel");
    menu.labelButton = kit::CaptionOf(action);
    menu.initialSelectables = {action};

    menu.imageCoins = kit::CurrencyPicture("CN");
    menu.imageCash = kit::CurrencyPicture("CA");
    menu.imageSpin = kit::CurrencyPicture("SP");
    menu.imageXP = kit::CurrencyPicture("XP");
    menu.audioClipAnimated = Sounds().Get(sounds::kRewardOpen);
    menu.templateNode = {"RewardLine", BuildPlainLine};
    menu.templateNodeCurrency = {"RewardCountingLine", BuildCountingLine};
    scene.manager.menuRewardPopup = menu;
}

}  // namespace fw::content
