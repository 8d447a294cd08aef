/*
 * Puts adverts on screen in two ways. The ad network calls TipPresenter, which makes a card from a
 * template, fills it with the next riding tip and a countdown, and destroys it on Dismiss.
 * GameEngineAds instead gets canvases that stand in for a banner, an interstitial and a rewarded
 * video, whose buttons report to the canvas component. The card and the two full-screen canvases
 * share the layout of AddBillboard. RegisterAdverts ties it together by name, so the names
 * registered there must match those looked up by the builders and by Present.
 */
#include "content/services/adverts.h"

#include <cmath>

#include <fmt/format.h>

#include "content/kit/kit.h"
#include "engine/core/data_file.h"
#include "engine/core/date_time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font.h"
#include "engine/ui/tweens.h"
#include "game/services/ads/ad_canvases.h"
#include "game/services/ads/game_engine_ads.h"
#include "online/ad_network.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr const char* kCardTemplate = "AdvertCard";
constexpr float kFadeSeconds = 0.2f;

struct RidingTip {
    std::string icon;  // the glyph
    std::string title;
    std::string text;
};

std::vector<RidingTip> LoadTips() {
    const DataValue list = DataValue::Load("riding_tips.json")["tips"];
    std::vector<RidingTip> tips;
    for (const DataValue& tip : list.Elements())
        tips.push_back(
            {ui::Icon(tip.Get<std::string>("icon")), tip.Get<std::string>("title"), tip.Get<std::string>("text")});
    // Present takes a remainder by the number of tips, so an empty list has to be caught here.
    if (tips.empty()) list.Fail("must not be empty");
    return tips;
}

/// Covers the screen and takes all input, until the network ends it.
class AdvertCard final : public Component {
public:
    // BuildAdvertCard sets these references, and Play relies on them.
    Required<ui::Label> labelIcon, labelTitle, labelText, labelCountdown;
    Required<ui::Box> progress;
    Required<ui::Button> buttonClose;

    void Play(const RidingTip& tip, online::AdKind kind, float seconds) {
        labelIcon->SetText(tip.icon);
        labelTitle->SetText(tip.title);
        labelText->SetText(tip.text);

        const char* ending = kind == online::AdKind::RewardedVideo ? "YOUR REWARD IN" : "BACK TO THE GAME IN";
        // `share` is the part of the time that has passed, so the bar grows while the number
        // falls. With 5 seconds and a share of 0.5, 2.5 are left and 3 is shown. At a share of 1
        // the result would be 0, which the lower bound keeps at 1. The captures are copies, since
        // the tween calls this after Play has returned.
        const auto show = [this, ending, seconds](float share) {
            progress->SetAnchors({0, 0}, {share, 1});
            labelCountdown->SetText(fmt::format("{} {}", ending, std::max(1.0f, std::ceil(seconds * (1 - share)))));
        };
        // Draws the starting state at once, without waiting for the first step of the tween.
        show(0);
        StartTween("Countdown", {.duration = seconds, .unscaled = true, .apply = show});
    }

private:
    void OnCreate() override {
        GetNode().KeepAcrossScenes();
        ui::Events().Capture(GetNode());
        // Needs the group that BuildAdvertCard adds, and starts from the alpha of 0 set there.
        ui::FadeTo(GetNode().Require<ui::Group>(), 1, kFadeSeconds);
    }
};

class TipPresenter final : public online::AdPresenter {
public:
    // There is one handle for the card, so Dismiss has to come before the next Present, or the
    // earlier card could no longer be reached.
    void Present(online::AdKind kind, float seconds, std::function<void()> close) override {
        if (!nextTip) nextTip = size_t(DateTime::UtcNow().UnixSeconds());
        card = Templates().Find<AdvertCard>(kCardTemplate).Instantiate();
        // With 5 tips and a clock at 1002, the first advert shows tip 2, and the following ones 3,
        // 4, 0 and so on.
        card->Play(tips[(*nextTip)++ % tips.size()], kind, seconds);
        // The button does no more than call `close`. The card itself stays until Dismiss.
        card->buttonClose->onClick.Add(std::move(close));
    }

    // The card keeps the input for the rest of the frame, so the press that closed it reaches no menu.
    void Dismiss() override {
        if (card) card->GetNode().Destroy();
    }

private:
    // Read when the presenter is constructed, which is during RegisterAdverts, so a bad file shows
    // up there and not at the first advert.
    const std::vector<RidingTip> tips = LoadTips();
    std::optional<size_t> nextTip;  // goes round, from wherever the clock put it
    Handle<AdvertCard> card;
};

/// An opaque screen of its own, with an emblem at the left of a panel.
struct Billboard {
    // These refer to widgets under the root that was passed in, so they must not outlive its
    // nodes.
    ui::Label& icon;
    ui::Label& title;
    ui::Label& text;
    Node& footer;
};

Billboard AddBillboard(Node& root, std::string caption) {
    ui::AddCanvas(root, kit::kSystemOrder);
    ui::Image& sky = kit::Patch(root, "Sky", kit::kBlue);
    sky.shape.bottomShade = kWhite.Shaded(0.45f);
    // The backdrop catches presses that miss the buttons, so they do not go through to what lies
    // beneath.
    sky.takesHits = true;

    // The emblem spans -475 to -225 and the panel -165 to 495, which leaves a gap of 60 and keeps
    // the pair roughly centred.
    Node& emblem = kit::Place(kit::Area(root, "Emblem"), Align::Center, {-350, 0}, Vec2{250});
    kit::TurningRays(emblem, 1000, kWhite.WithAlpha(0.3f));
    ui::Label& icon = kit::Medallion(emblem, "bike", 250);

    auto& panel = kit::Place(kit::Panel(root), Align::Center, {165, 0}, {660, 380});
    kit::AsColumn(panel, 8, Align::TopLeft, Margins::All(36));
    kit::Height(kit::Label(panel, kit::kHeading.Sized(22).Colored(kit::kOrange).Left(), std::move(caption)), 26);
    ui::Label& title = kit::Height(kit::Label(panel, kit::kTitle.Sized(46).Left()), 56);
    // Takes the height that the fixed rows leave: 380 less margins of 72, rows of 26, 56 and 60,
    // and three gaps of 8, which makes 142.
    ui::Label& text = kit::Grow(kit::Label(panel, kit::kParagraph.Sized(26).Aligned(Align::TopLeft)));
    return {icon, title, text, kit::Height(kit::Area(panel, "Footer"), 60)};
}

void BuildAdvertCard(Node& root) {
    const Billboard board = AddBillboard(root, "RIDING TIP");
    // Invisible at first, so that the fade in AdvertCard::OnCreate has something to fade from. The
    // group is added ahead of the card because OnCreate requires it.
    root.Add<ui::Group>().alpha = 0;
    auto& card = root.Add<AdvertCard>();
    card.labelIcon = board.icon;
    card.labelTitle = board.title;
    card.labelText = board.text;
    // The footer is 60 high: 34 for this line and 18 for the bar leave 8 between them.
    card.labelCountdown = kit::Dock(kit::Label(board.footer, kit::kCaption.Sized(20).Left()), Align::Top, 34);
    const kit::BarParts bar = kit::Bar(board.footer, kit::kGold);
    kit::Dock(bar.frame, Align::Bottom, 18);
    // Play moves the right anchor of this box, so the fill is always a share of the frame,
    // whatever its width.
    card.progress = bar.fill.GetBox();

    card.buttonClose = kit::Place(kit::IconButton(root, "CloseAdvert", "close"), Align::TopRight, Vec2{-kit::kMargin});
    kit::OverlayShortcut(*card.buttonClose, "UICancel");
}

/// Answers the row for its buttons.
Node& AddTestAdvert(Node& root, std::string title) {
    const Billboard board = AddBillboard(root, "TEST ADVERT");
    board.title.SetText(title);
    board.text.SetText("This screen stands in for an advert. The game is muted and its menu locked until you leave.");
    return kit::AsRow(board.footer, kit::kGap, Align::Left).GetNode();
}

void BuildInterstitialCanvas(Node& root) {
    auto& canvas = root.Add<GameEngineInterstitialCanvas>();
    ui::Button& close = kit::Button(AddTestAdvert(root, "INTERSTITIAL"), "CloseAdvert", "CLOSE", kit::kPrimary);
    kit::OnClick(close, canvas, &GameEngineInterstitialCanvas::OnClick);
    // Both keys close the advert, as there is just one way out of it.
    kit::OverlayShortcut(close, "UICancel").keys.push_back("UISubmit");
}

void BuildRewardedCanvas(Node& root) {
    auto& canvas = root.Add<GameEngineRewardedCanvas>();
    Node& buttons = AddTestAdvert(root, "REWARDED VIDEO");
    ui::Button& complete = kit::Button(buttons, "Complete", "COMPLETE", kit::kPrimary);
    ui::Button& abort = kit::Button(buttons, "Abort", "ABORT");
    // The two outcomes have a key each, so that a cancel never counts as a completed video.
    kit::OverlayShortcut(kit::OnClick(complete, canvas, &GameEngineRewardedCanvas::OnClickComplete), "UISubmit");
    kit::OverlayShortcut(kit::OnClick(abort, canvas, &GameEngineRewardedCanvas::OnClickAbort), "UICancel");
}

// Unlike the other canvases this has no backdrop and no shortcut, so the game around the strip
// stays in use.
void BuildBannerCanvas(Node& root) {
    ui::AddCanvas(root, kit::kSystemOrder);
    root.Add<GameEngineBannerCanvas>();
    auto& strip = kit::Place(kit::Card(root, "Strip", kit::kBlue), Align::Bottom, {0, 8}, {468, 60});
    kit::AsRow(strip);
    kit::Icon(strip, "bike", 36, kit::kGold);
    kit::Label(strip, kit::kHeading, "TEST BANNER");
}

void BuildAds(Node& root) {
    auto& ads = root.Add<GameEngineAds>();
    ads.templateBannerCanvas = Templates().Find<GameEngineBannerCanvas>("GameEngineBannerCanvas");
    ads.templateInterstitialCanvas = Templates().Find<GameEngineInterstitialCanvas>("GameEngineInterstitialCanvas");
    ads.templateRewardedCanvas = Templates().Find<GameEngineRewardedCanvas>("GameEngineRewardedCanvas");
}

}  // namespace

void RegisterAdverts() {
    // This builder and the one for the card look up or are looked up by name, and the canvases are
    // registered after it, so nothing should be built until registration is complete.
    Templates().Register("GameEngineAds", BuildAds);
    Templates().Register("GameEngineBannerCanvas", BuildBannerCanvas);
    Templates().Register("GameEngineInterstitialCanvas", BuildInterstitialCanvas);
    Templates().Register("GameEngineRewardedCanvas", BuildRewardedCanvas);
    Templates().Register(kCardTemplate, BuildAdvertCard);
    Runtime::Current().Install<online::AdPresenter>(std::make_shared<TipPresenter>());
}

}  // namespace fw::content
