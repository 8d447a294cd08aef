/*
 * Makes small effects for menu screens: flying coins, falling flakes, a swinging padlock and a
 * tapping finger. The coin and the flake are templates, registered by RegisterMenuWidgets and
 * looked up by name in FlyingCoins and GlitterShower, so the names must match in both places.
 */
#include "content/screens/menu_widgets.h"

#include "content/sounds/sound_names.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "game/menus_front/base/glitter.h"
#include "game/menus_front/base/physic_lock.h"

namespace fw::content {
namespace {

using kit::Align;

ui::Image& AsSpeck(Node& node, Vec2 size) {
    ui::BoxOf(node).Place(Align::Center, {}, size);
    auto& image = node.Add<ui::Image>();
    // Specks take no hits, so they can't block a button that they pass over.
    image.takesHits = false;
    return image;
}

void BuildCoin(Node& node) {
    AsSpeck(node, Vec2{40}).sprite = kit::CurrencyPicture("CN");
    node.Add<Coin>();
}

void BuildGlitter(Node& node) {
    AsSpeck(node, {16, 11}).shape.radius = 2;
    node.Add<Glitter>();
}

}  // namespace

void PlayInLoop(kit::NodeRef node, AnimationClip clip) {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Loop", std::move(clip));
    // Unscaled time keeps the loop at its pace when the game's time is slowed or stopped.
    node->Add<Animator>(std::move(graph)).unscaledTime = true;
}

CoinMover& FlyingCoins(kit::NodeRef parent, Node* from, Node* to) {
    auto& mover = kit::Area(parent, "FlyingCoins").Add<CoinMover>();
    mover.from = from;
    mover.to = to;
    mover.templateCoin = Templates().Find<Coin>("Coin");
    mover.audioClip = Sounds().Get(sounds::kCoin);
    mover.audioDelay = 0.12f;
    return mover;
}

Node& GlitterShower(kit::NodeRef parent) {
    Node& shower = kit::Area(parent, "Glitter");
    shower.Add<GlitterManager>().templateGlitter = Templates().Find<Glitter>("Glitter");
    return shower;
}

Node& SwingingPadlock(kit::NodeRef parent, float size) {
    Node& padlock = kit::Size(kit::Area(parent, "Padlock"), Vec2{size});
    ui::Label& look = kit::Icon(padlock, "lock", size);
    look.effects.shadowColor = kBlack.WithAlpha(0.4f);
    // The pivot lies at nine tenths of the height, so a turned icon swings from near its top and
    // not about its middle.
    look.GetBox().SetPivot({0.5f, 0.9f}).Stretch();

    auto& lock = padlock.Add<PhysicLock>();
    lock.physic = padlock.AddChild("PadlockBody").Add<Pendulum>();
    lock.physicGfx = look.GetNode();
    return padlock;
}

Node& PointingFinger(kit::NodeRef parent, float size) {
    Node& finger = kit::Size(kit::Area(parent, "Finger"), Vec2{size});
    kit::Picture(finger, "Hand", kit::FingerPicture());
    AnimationClip tap(0.9f, Playback::Loop);
    // The hand rises from -8 to 10 in 0.45 s and is back at 0.9 s. The first and last keys are
    // equal, so the loop doesn't jump. The clip moves the child "Hand" by name, which leaves the
    // returned node free for the caller to place.
    tap.Position("Hand", {{0, {0, -8, 0}}, {0.45f, {0, 10, 0}, Ease::InOut}, {0.9f, {0, -8, 0}, Ease::InOut}});
    PlayInLoop(finger, std::move(tap));
    return finger;
}

void RegisterMenuWidgets() {
    Templates().Register("Coin", BuildCoin);
    Templates().Register("Glitter", BuildGlitter);
}

}  // namespace fw::content
