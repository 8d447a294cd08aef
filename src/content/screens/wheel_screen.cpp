/*
 * Builds the screen of the wheel of fortune and draws the wedge and the stick in code. AddWheel
 * puts a WheelOfFortune on a node of no size, and Orbit places parts around that point. Pies and
 * spokes hang on one node, stored as the part that turns, while rim, stick and hub are outside it
 * and stay still. SpinState reads the wheel at every late update and sets what the hub and the
 * note show. AddWheelOfFortune then links the wheel, the menu and the scene's manager.
 */
#include "content/kit/sketch.h"
#include "content/screens/dialogs.h"
#include "content/screens/shop_screens.h"
#include "content/sounds/sound_names.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/pictures.h"
#include "game/menus_race/wheel/menu_wheel_fortune.h"
#include "game/menus_race/wheel/wheel_of_fortune.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr float kPieAngle = WheelOfFortune::kPieAngle;
constexpr float kPieRadius = 226;
constexpr float kKnobRadius = 218;
// The rim shows as a ring between 226 and 256, with the bulbs in its middle. The knobs, at 218,
// lie just inside the edge of the pies.
constexpr float kRimRadius = 256;
/// From here a knob is within the stick's reach for 3 degrees before the top and 10 after it.
constexpr float kStickPivotRadius = kKnobRadius + 28;
constexpr float kHubSize = 128;
constexpr Color kBrass = Color::Hex(0xF2A922);

// Both lists are indexed by place modulo their length, so their colours repeat around the wheel.
constexpr Color kFreeColors[] = {Color::Hex(0xF0484E), Color::Hex(0x2F7DF0), Color::Hex(0xFF8A1F),
                                 Color::Hex(0x8B55F0), Color::Hex(0x1FB866), Color::Hex(0xE84C9E)};
constexpr Color kPremiumColors[] = {Color::Hex(0xE9A012), Color::Hex(0x4B2A9C)};

/// Places it `radius` from its parent's middle, `angle` degrees anticlockwise from the top.
template <class T>
T& Orbit(T& widget, float radius, float angle, Vec2 size) {
    // Turns an arrow that points up. An angle of 0 gives {0, radius}, and 90 degrees with a radius
    // of 100 gives {-100, 0}, which is to the left.
    return kit::Place(widget, Align::Center, Vec2(Euler(0, 0, angle) * (kUp * radius)), size);
}

ui::Image& Disc(kit::NodeRef parent, std::string name, Color color, float radius) {
    return kit::Place(kit::Patch(parent, std::move(name), color, ui::kFullyRound), Align::Center, {}, Vec2{2 * radius});
}

/// White, for tinting. It stands on its tip.
SpritePtr WedgePicture() {
    constexpr int kPixels = 288;
    constexpr Vec2 kTip{50, 0};
    const float halfAngle = kPieAngle / 2 * kDegToRad;
    const auto distance = [=](Vec2 at) {
        // Below zero is inside. The first term is the distance to the nearer flank, the second the
        // distance to the arc, and the larger one decides. On the axis at {0, 50} both are
        // negative; at {0, 100} the arc's term reaches 0, and below the tip the flank's term turns
        // positive.
        return std::max(std::abs(at.x) * std::cos(halfAngle) - at.y * std::sin(halfAngle), Length(at) - 100);
    };
    return kit::Sketch(kPixels, kPixels).Shape(kTip, 100, kWhite, distance).Finish();
}

/// A drop that hangs from its round end.
SpritePtr StickPicture() {
    constexpr Vec2 kPivot{50, 50};
    kit::Sketch stick(192, 192);
    // Drawn from the largest to the smallest, each on top of the last. The round end has radii of
    // 19.5, 18 and 14.5, which leaves a dark edge 1.5 wide and a white one of 3.5 around the red.
    for (const auto& [inset, color] : {std::pair{-1.5f, kit::kNavyDeep}, {0.0f, kWhite}, {3.5f, kit::kRed}}) {
        stick.Shape(kPivot, 50, color, [inset](Vec2 at) {
            // The factors form a vector of length 1, so this is a true distance to a slanted side.
            // Where y is -0.4 times the length it equals the length itself, and so the sides join
            // the circle without a kink. For an inset of 0 they meet at y = -45.
            const float flank = std::abs(at.x) * 0.917f - at.y * 0.4f;
            return (at.y < -0.4f * Length(at) ? flank : Length(at)) - 18 + inset;
        });
    }
    return stick.Disc(kPivot, 6, kWhite).Finish();
}

// The whole node is turned, so its parts can be laid out as if the pie stood at the top. Place 0
// does, and the others follow anticlockwise.
WheelPie& AddPie(Node& wheel, int place, const SpritePtr& wedge) {
    Node& node = kit::Area(wheel, "Pie");
    node.SetLocalEulerAngles({0, 0, kPieAngle * float(place)});
    auto& pie = node.Add<WheelPie>();
    // With its middle at 113 and a size of 226, the picture reaches from the wheel's centre, where
    // the wedge has its tip, to the edge.
    pie.imagePie = Orbit(kit::Picture(node, "Face", wedge), kPieRadius / 2, 0, Vec2{kPieRadius});
    pie.imagePie->color = kFreeColors[size_t(place) % std::size(kFreeColors)];
    pie.imagePie->shape.bottomShade = kWhite.Shaded(0.6f);
    pie.premiumColor = kPremiumColors[size_t(place) % std::size(kPremiumColors)];
    pie.labelValue = Orbit(kit::Label(node, kit::kHeading.Sized(31).OverPicture()), 184, 0, {84, 40});
    pie.imageType = Orbit(kit::Picture(node, "Currency"), 138, 0, Vec2{46});
    return pie;
}

/// The line between a pie and the next, with the knob at its end.
ui::Image& AddSpoke(Node& wheel, int place) {
    Node& node = kit::Area(wheel, "Spoke");
    // The extra half moves the spoke from the middle of its pie to the border with the next.
    node.SetLocalEulerAngles({0, 0, kPieAngle * (float(place) + 0.5f)});
    Orbit(kit::Patch(node, "Line", Color::Hex(0xFFF3D0), 1), kPieRadius / 2, 0, {3, kPieRadius});
    ui::Image& knob = Orbit(kit::Patch(node, "Knob", kWhite, ui::kFullyRound), kKnobRadius, 0, Vec2{15});
    knob.shape.outlineWidth = 2.5f;
    knob.shape.outlineColor = kBrass.Shaded(0.75f);
    return knob;
}

/// The two sets of bulbs take turns.
AnimationClip Chase(float seconds) {
    AnimationClip clip(seconds, Playback::Loop);
    // One set fades out while the other fades in. The first and last keys are equal, so the loop
    // has no jump. At 1.6 seconds the even bulbs are dark at 0.8.
    clip.Property<ui::Group>("Even", "alpha", &ui::Group::alpha,
                             {{0, 1}, {seconds / 2, 0, Ease::InOut}, {seconds, 1, Ease::InOut}})
        .Property<ui::Group>("Odd", "alpha", &ui::Group::alpha,
                             {{0, 0}, {seconds / 2, 1, Ease::InOut}, {seconds, 0, Ease::InOut}});
    return clip;
}

// The animator sits on the rim because the clips look for "Even" and "Odd", which are groups below
// it.
Animator& AddRim(Node& stand) {
    constexpr int kBulbs = 24;
    constexpr float kBulbRadius = (kPieRadius + kRimRadius) / 2;
    constexpr float kChasesPerSpin = 22;
    ui::Image& rim = Disc(stand, "Rim", kit::kNavy, kRimRadius);
    rim.shape.outlineWidth = 5;
    rim.shape.outlineColor = kBrass;
    rim.shape.shadowColor = kBlack.WithAlpha(0.45f);
    rim.shape.shadowOffset = {0, -8};
    rim.shape.shadowBlur = 24;
    Disc(rim, "Lining", kBrass, kPieRadius + 3);

    // The sockets belong to neither group, so they stay visible while the bulbs fade.
    Node& sockets = kit::Area(rim, "Sockets");
    const kit::NodeRef sets[] = {kit::Group(rim, "Even"), kit::Group(rim, "Odd")};
    for (int bulb = 0; bulb < kBulbs; ++bulb) {
        // Bulbs are 15 degrees apart, starting at 7.5, so none is at the very top, where the stick
        // hangs.
        const float angle = 360.0f / kBulbs * (float(bulb) + 0.5f);
        Orbit(kit::Patch(sockets, "Socket", kBrass.Shaded(0.7f), ui::kFullyRound), kBulbRadius, angle, Vec2{12});
        ui::Image& halo = Orbit(kit::Picture(sets[bulb % 2], "Halo", kit::GlowPicture()), kBulbRadius, angle, Vec2{46});
        halo.color = kit::kGold;
        // Hangs on its halo, and so fades with the same set.
        Disc(halo, "Bulb", Color::Hex(0xFFFBE0), 6.5f);
    }

    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Default", Chase(1.6f)).AddState("Glow", Chase(0.3f));
    // The fast chase ends by itself: 22 rounds of 0.3 seconds last 6.6 seconds.
    graph->AddTransition({.from = "Glow", .to = "Default", .exitTime = kChasesPerSpin, .fade = 0.3f});
    return rim.GetNode().Add<Animator>(std::move(graph));
}

/// Shows on the hub and beside the wheel whether there is a spin to be had.
class SpinState final : public Component {
public:
    // AddHub fills in the caption and the lock, AddWheel the note. They must be set before the
    // first update.
    Required<Node> caption, lock, note;

private:
    void OnLateUpdate() override {
        const auto& wheel = GetNode().Require<WheelOfFortune>();
        // An active star icon is the sign of a spin in progress. During it the caption is hidden,
        // and the lock appears only if CanSpin is false.
        const bool isSpinning = wheel.imageSpin->IsActive();
        caption->SetActive(wheel.CanSpin() && !isSpinning);
        lock->SetActive(!wheel.CanSpin());
        note->SetActive(!wheel.CanSpin());
        kit::FaceOf(wheel.buttonSpin).color = wheel.CanSpin() ? kit::kOrange : kit::kQuiet.color;
    }
};

std::shared_ptr<AnimatorGraph> HubGraph() {
    constexpr float kBeat = 0.9f;  // s
    AnimationClip rest, beat(kBeat, Playback::Loop);
    // A single key at scale 1 puts the caption back to its normal size after a beat, which may
    // stop anywhere between 0.94 and 1.14.
    rest.Scale("Caption", {{0, Vec3{1}}});
    beat.Scale("Caption", {{0, Vec3{0.94f}}, {kBeat / 2, Vec3{1.14f}, Ease::InOut}, {kBeat, Vec3{0.94f}, Ease::InOut}});
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Default", std::move(rest)).AddState("Glow", std::move(beat));
    return graph;
}

void AddHub(WheelOfFortune& wheel, SpinState& state) {
    ui::Image& collar = Disc(wheel, "Collar", kit::kNavy, kHubSize / 2 + 11);
    collar.shape.outlineWidth = 4;
    collar.shape.outlineColor = kBrass;
    ui::Image& face = kit::Place(kit::Card(collar, "Spin", kit::kOrange), Align::Center, {}, Vec2{kHubSize});
    face.shape.radius = ui::kFullyRound;
    face.shape.outlineWidth = 3;
    face.shape.outlineColor = kWhite.WithAlpha(0.5f);

    // The clips of HubGraph find the label by this name.
    ui::Label& caption = kit::Named(kit::Label(face, kit::kTitle.Sized(38), "SPIN"), "Caption");
    caption.effects.shadowColor = kBlack.WithAlpha(0.28f);
    state.caption = caption.GetNode();
    state.lock = kit::Icon(face, "timer-sand", 56, kit::kMuted).GetNode();
    wheel.imageSpin = kit::Hidden(kit::Icon(face, "star", 76)).GetNode();

    wheel.buttonSpin = kit::OnClick(kit::AsButton(face, kHubSize / 2), wheel, [&wheel] { wheel.PushClicked(false); });
    // A white tint changes nothing, so a disabled button keeps the colour that SpinState gives it.
    wheel.buttonSpin->colors.disabled = kWhite;
    wheel.animatorButtonGlow = face.GetNode().Add<Animator>(HubGraph());
}

void AddTreasure(WheelOfFortune& wheel) {
    const auto pile = [&](const char* name, float side, const SpritePtr& picture) -> ui::Image& {
        // `side` is -1 or 1, which puts the piles 400 to the left and right of the wheel's middle.
        Node& place = kit::Place(kit::Area(wheel, name), Align::Center, {400 * side, -110}, Vec2{220});
        kit::Fill(kit::Picture(place, "Glow", kit::GlowPicture()), Margins::All(-60)).color =
            kit::kGold.WithAlpha(0.4f);
        return kit::Picture(place, "Pile", picture);
    };
    wheel.moneySpriteLeftFree = Pictures().Get("items/coins_3");
    wheel.moneySpriteRightFree = Pictures().Get("items/cash_1");
    wheel.moneySpriteLeftPremium = Pictures().Get("items/coins_5");
    wheel.moneySpriteRightPremium = Pictures().Get("items/cash_4");
    // The piles start with the free pictures; the premium ones are just stored in the wheel.
    wheel.moneyImageLeft = pile("Coins", -1, wheel.moneySpriteLeftFree);
    wheel.moneyImageRight = pile("Cash", 1, wheel.moneySpriteRightFree);
    wheel.spriteCoins = kit::CurrencyPicture("CN");
    wheel.spriteCash = kit::CurrencyPicture("CA");
}

ParticleSystem& AddSparkle(kit::NodeRef stand) {
    // Made with a burst of 0 and hidden. As it plays when enabled, showing the node is enough to
    // start the steady rate of 22.
    ParticleSystem& sparkle = kit::Hidden(kit::Burst(stand, "Sparkle", kit::SparkPicture(), 0));
    sparkle.playOnEnable = sparkle.looping = true;
    sparkle.rate = 22;
    sparkle.birthBox = {1000, 2 * kRimRadius, 0};
    sparkle.startSpeed = {4, 20};
    sparkle.gravity = {};
    sparkle.spin = {-60, 60};
    sparkle.startSize = {24, 56};
    sparkle.sizeOverLife = {0, 1, 0};
    return sparkle;
}

// Each call adds another source to the wheel's node, so the click of the knobs and the loop can
// sound together.
AudioSource& AddSound(WheelOfFortune& wheel, sounds::Name name) {
    auto& source = wheel.GetNode().Add<AudioSource>();
    source.clip = Sounds().Get(name);
    source.spatial = false;
    return source;
}

WheelOfFortune& AddWheel(Node& sheet) {
    // The size is 0 because the parts are placed from this point. It lies half a header's height,
    // and 6 more, below the sheet's middle.
    Node& stand = kit::Place(kit::Area(sheet, "Wheel"), Align::Center, {0, -kit::kHeaderHeight / 2 - 6}, Vec2{0});
    auto& wheel = stand.Add<WheelOfFortune>();
    kit::TurningRays(stand, 1300, kit::kGold.WithAlpha(0.4f));
    AddTreasure(wheel);
    wheel.animatorGlow = AddRim(stand);

    wheel.wheel = kit::Area(stand, "Disc");
    const SpritePtr wedge = WedgePicture();
    for (int place = 0; place < WheelOfFortune::kPieCount; ++place)
        wheel.wheelPies.emplace_back(AddPie(*wheel.wheel, place, wedge));
    // A second loop, so that every spoke comes after all the pies. In a single loop the next pie
    // would follow a spoke and could cover half of it. It also relies on wheelPies being filled.
    for (int place = 0; place < WheelOfFortune::kPieCount; ++place)
        wheel.wheelPies[size_t(place)]->imageKnob = AddSpoke(*wheel.wheel, place);
    wheel.stick = Orbit(kit::Picture(stand, "Stick", StickPicture()), kStickPivotRadius, 0, Vec2{104}).GetNode();

    auto& state = stand.Add<SpinState>();
    AddHub(wheel, state);
    ui::Image& note = kit::Place(kit::Panel(stand, "Note"), Align::Center, {410, 110}, {260, 112});
    kit::Fill(
        kit::Label(note, kit::kParagraph.Sized(19), "A free spin comes every day. Premium spins are in the shop."),
        Margins::All(14));
    state.note = note.GetNode();
    wheel.particlesPremium = AddSparkle(stand);

    wheel.audioSourceKnob = AddSound(wheel, sounds::kWheelClick);
    wheel.audioSourceTurn = AddSound(wheel, sounds::kWheelLoop);
    wheel.audioSourceTurn->loop = true;
    wheel.audioPush = Sounds().Get(sounds::kWheelPush);
    wheel.audioClipWin = Sounds().Get(sounds::kWheelWin);
    return wheel;
}

}  // namespace

void AddWheelOfFortune(MenuSceneParts& scene) {
    auto& menu = kit::Screen<MenuWheelFortune>(scene.screens, "", "Wheel");
    menu.menuHeader = scene.header;
    menu.templateDialog = DialogTemplate();
    menu.buttonBack = kit::BackButton(menu, &MenuWheelFortune::OnBackClicked);

    WheelOfFortune& wheel = AddWheel(kit::Sheet(menu));
    // Moves the wheel ahead of its siblings on the sheet.
    wheel.GetNode().SetSiblingIndex(0);
    wheel.menuHeader = scene.header;
    wheel.menuWheel = menu;
    wheel.labelHeader = kit::TitleOf(menu);
    wheel.labelHeaderSmall = Subtitle(menu);
    menu.wheelOfFurtune = wheel;
    menu.initialSelectables = {wheel.buttonSpin, menu.buttonBack};
    scene.manager.menuWheel = menu;
}

}  // namespace fw::content
