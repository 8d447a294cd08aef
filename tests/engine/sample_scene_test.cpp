// One small scene that uses every part of the engine together.

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/terrain.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/frame.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/terrain_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/selectable.h"
#include "support/ui_test.h"

namespace fw {
namespace {

constexpr Color kNavy = Color::Hex(0x14213D), kOrange = Color::Hex(0xFF8A1F), kGold = Color::Hex(0xFFD23F);
// The start and the gate share x = 40, the middle of the 80 wide ground, so the cart reaches the
// gate by rolling 12 straight ahead along z.
constexpr Vec3 kStart{40, 1.5f, 30}, kGate{40, 0, 42};
constexpr Vec3 kBell{0.2f, 1.4f, 0.8f};  // on the cart
constexpr float kWheelRadius = 0.4f;
constexpr int kGearCount = 10;

/// Drives until it has passed a trigger, and then brakes and throws confetti.
struct Cart : Component {
    void Drive(int newGear) {
        gear = newGear;
        // The wheels are looked up among the children on every call. Gear 9 gives each of them a
        // torque of 720, and gear 0 takes the drive away without braking.
        for (WheelCollider* wheel : GetNode().GetAllInChildren<WheelCollider>()) wheel->motorTorque = 80 * float(gear);
    }
    void OnTriggerEnter(Collider&) override { ++gatesEntered; }
    // Leaving the trigger ends the ride. Drive(0) must set the gear back to 0, because Play waits
    // for that value, and the burst of 80 is the number the test counts.
    void OnTriggerExit(Collider&) override {
        Drive(0);
        for (WheelCollider* wheel : GetNode().GetAllInChildren<WheelCollider>()) wheel->brakeTorque = 3000;
        GetNode().GetInChildren<ParticleSystem>()->Emit(80);
    }

    int gear = 0;
    int gatesEntered = 0;
};

void AddGround(Node& node) {
    constexpr int kSamples = 33;
    auto data = std::make_shared<TerrainData>(kSamples, kSamples, Vec3{80, 8, 80});
    for (int z = 0; z < kSamples; ++z) {
        for (int x = 0; x < kSamples; ++x) {
            // The integer division makes the middle column 16, where this is 0; at the edges, x =
            // 0 and x = 32, it is 16 / 33, about 0.48.
            const float fromTrack = std::abs(float(x) - kSamples / 2) / kSamples;
            // The track varies by at most 0.01, while an edge sample reaches at most 0.16 + 0.71,
            // about 0.86, and so stays below 1. The noise comes from GameRandom, which makes the
            // ground depend on the seed.
            data->SetSample(x, z, GameRandom().Real(0, 0.01f + fromTrack * 0.3f) + 3 * fromTrack * fromTrack);
        }
    }
    node.Add<Terrain>().data = data;
    node.Add<TerrainCollider>(data);
    node.Add<TerrainRenderer>();
}

void AddGate(Node& node) {
    node.SetPosition(kGate);
    // As a trigger the box reports the cart instead of stopping it. The arch drawn below has no
    // collider of its own.
    node.Add<BoxCollider>(Vec3{8, 8, 1}).SetTrigger(true);
    node.Add<MeshRenderer>(MeshBuilder().Paint(kOrange).Tube(ArcPath({}, 3.5f, 0, 180, 12), 0.25f).Build());
}

// Builds an arm of two bones, each 0.8 long. From the shoulder at (0, 0.3, 0) the bell is about
// 1.37 away, within the full reach of 1.6, so the hand can touch it.
void AddArm(Node& cart) {
    const MeshPtr bone = MeshBuilder().Paint(kNavy).Smooth().Capsule({}, {0, 0.8f, 0}, 0.08f).Build();
    Node& upper = cart.AddChild("Upper", {0, 0.3f, 0});
    Node& lower = upper.AddChild("Lower", {0, 0.8f, 0});
    lower.AddChild("Hand", {0, 0.8f, 0});
    upper.Add<MeshRenderer>(bone);
    lower.Add<MeshRenderer>(bone);
    cart.AddChild("Bell", kBell).Add<MeshRenderer>(MeshBuilder().Paint(kGold).Smooth().Sphere({}, 0.18f).Build());

    auto graph = std::make_shared<AnimatorGraph>();
    // The first and last keys are equal, so the loop closes without a jump.
    graph->AddState(
        "Wave",
        AnimationClip(1, Playback::Loop).EulerAngles("Lower", {{0, {10, 0, 0}}, {0.5f, {40, 0, 0}}, {1, {10, 0, 0}}}));
    auto avatar = std::make_shared<Avatar>();
    // The limb is found by node names, which must match those given to AddChild above.
    avatar->limbs[size_t(Limb::RightHand)] = {"Upper", "Lower", "Hand"};
    auto& animator = cart.Add<Animator>(graph);
    animator.SetAvatar(avatar);
    // The goal is worked out anew on each call, since the bell moves with the cart. Its weight
    // stays 0 until the gate has been entered, which leaves the arm to the clip, and is 1 from
    // then on.
    animator.onInverseKinematics = [&cart](IkGoals& goals) {
        goals[Limb::RightHand] = {cart.ToWorld(kBell), cart.Require<Cart>().gatesEntered > 0 ? 1.0f : 0.0f};
    };
}

void AddConfetti(Node& node) {
    ParticleSystem& confetti = AddParticles(node, ParticleRenderer::Shape::Confetti);
    confetti.palette = {kOrange, kGold, kWhite};
    confetti.coneAngle = 60;
    confetti.startSpeed = {2, 6};
    // Longer than the half second that Play lets pass after the burst, so all 80 pieces are still
    // there to be counted.
    confetti.startLifetime = 3;
    confetti.gravity = {0, -3, 0};
}

Cart& AddCart(Node& node) {
    node.SetPosition(kStart);
    node.Add<BoxCollider>(Vec3{1.2f, 0.5f, 2.2f});
    node.Add<RigidBody>().mass = 1200;
    MeshBuilder model;
    model.Paint(Color::Hex(0xE63946)).BevelledBox({}, {1.2f, 0.5f, 2.2f}, 0.1f).Paint(kNavy);
    for (const Vec3& hub :
         {Vec3{-0.7f, -0.1f, -0.8f}, {0.7f, -0.1f, -0.8f}, {-0.7f, -0.1f, 0.8f}, {0.7f, -0.1f, 0.8f}}) {
        node.AddChild("Wheel", hub).Add<WheelCollider>().radius = kWheelRadius;
        // The drawn wheels are part of the body's single mesh and do not turn. Each is a cylinder
        // 0.2 wide along x, set 0.15 below its hub.
        model.Cylinder(hub + Vec3{-0.1f, -0.15f, 0}, hub + Vec3{0.1f, -0.15f, 0}, kWheelRadius, 14);
    }
    node.Add<MeshRenderer>(model.Build());
    AddConfetti(node.AddChild("Confetti", {0, 1, 0}));
    auto& cart = node.Add<Cart>();
    AddArm(node);
    return cart;
}

void AddGearButton(Node& rows, int gear, Cart& cart) {
    Node& row = ui::AddBox(rows, "Gear");
    row.Add<ui::LayoutElement>().SetPreferredSize({220, 60});
    auto& plate = row.Add<ui::Image>();
    plate.color = kOrange;
    plate.shape = {.radius = 14, .bottomShade = kWhite.Shaded(0.85f)};
    ui::AddBox(row, "Caption")
        .Add<ui::Label>(fmt::format("{} GEAR {}", ui::Icon("bike"), gear), ui::TextStyle{ui::Font::Heading, 26});
    // The gear is captured by value, as each button needs its own number; the cart is captured by
    // reference and is also the listener's owner.
    row.Add<ui::Button>().onClick.Add(&cart, [&cart, gear] { cart.Drive(gear); });
}

// Ten rows of 60 with nine gaps of 10 are 690 high, but a panel of 400 less its margins shows only
// 360. The last gears therefore have to be scrolled into view.
void AddGearList(Node& node, Cart& cart) {
    auto& panel = node.Add<ui::Image>();
    panel.color = kNavy;
    panel.shape = {.radius = 20, .shadowColor = kBlack.WithAlpha(0.4f), .shadowOffset = {0, -6}, .shadowBlur = 24};
    Node& window = ui::AddBox(node, "Window");
    ui::BoxOf(window).Stretch(ui::Margins::All(20));
    window.Add<ui::Mask>();
    Node& rows = ui::AddBox(window, "Rows");
    rows.Add<ui::StackLayout>().spacing = 10;
    rows.Add<ui::SizeFitter>(ui::Fit::PreferredSize, ui::Fit::PreferredSize);
    auto& list = node.Add<ui::ScrollArea>();
    list.viewport = ui::BoxOf(window);
    list.content = ui::BoxOf(rows).Place(ui::Align::Top, {}, {});
    for (int gear = 1; gear <= kGearCount; ++gear) AddGearButton(rows, gear, cart);
}

class SampleSceneTest : public UiTest {
protected:
    void Build(uint64_t seed) {
        // The restart comes first because it empties the scene; anything added before it would be
        // lost.
        RestartRuntime(seed);
        AddCanvas();
        AddDaylight(GetScene().AddNode("Daylight"), {50, -60, 0});
        AddGround(GetScene().AddNode("Ground"));
        AddGate(GetScene().AddNode("Gate"));
        cart = AddCart(GetScene().AddNode("Cart"));
        AddGearList(AddAt(*canvas, "Gears", {30, 120, 260, 400}), *cart);
        Node& camera = GetScene().AddNode("Camera");
        camera.Add<Camera>();
        camera.SetPosition(kGate + Vec3{8, 3.5f, 10});
        camera.LookAt(kGate + Vec3{0, 1.5f, 2});
        // Gives the cart, which starts at a height of 1.5, a second to drop and settle before
        // anybody drives.
        RunFor(1);
    }

    // Looks only among the buttons a tap would reach now, so a row outside the window gives
    // nullopt. Captions come without their icon, hence plain "GEAR 10".
    static std::optional<Vec2> FindButton(std::string_view caption) {
        for (const ui::TapTarget& target : ui::TapTargets())
            if (target.caption == caption) return target.point;
        return std::nullopt;
    }

    /// Flicks the list to its end and starts in the last gear but one, by way of the last.
    void Play() {
        ASSERT_FALSE(FindButton("GEAR 10"));
        // The drag covers 300 of the 330 that the list can scroll. The glide does the rest, and
        // the wait lets it end before the button's place is read.
        Drag({160, 160}, {160, 460}, 15);
        RunFor(2);
        ASSERT_EQ(cart->gear, 0) << "the drag began on a button";
        Tap(FindButton("GEAR 10").value());
        ASSERT_EQ(cart->gear, 10);
        // The tap has left gear 10 selected, so one step up selects gear 9 and A presses it.
        PressPad(PadButton::DpadUp);
        PressPad(PadButton::A);
        ASSERT_EQ(cart->gear, 9);
        // No button has gear 0, so only the cart's exit from the gate can bring it back.
        ASSERT_TRUE(RunUntil([this] { return cart->gear == 0; }));
        RunFor(0.5f);
    }

    // Holds the velocity, then a position for each component, then the particles. A node with
    // several components appears several times, and a missing particle changes the length and so
    // the result.
    std::vector<Vec3> State() const {
        std::vector<Vec3> state{cart->GetNode().Require<RigidBody>().velocity};
        for (const Component* component : GetScene().FindAll<Component>())
            state.push_back(component->GetNode().Position());
        for (const Particle& particle : GetScene().Find<ParticleSystem>()->Particles())
            state.push_back(particle.position);
        return state;
    }

    Handle<Cart> cart;
};

TEST_F(SampleSceneTest, IsWorkedByPointerAndGamepadAndDrawn) {
    Build(1);
    const Node& hand = *GetScene().FindNode("Hand");
    const Node& bell = *GetScene().FindNode("Bell");
    EXPECT_GT(Distance(hand.Position(), bell.Position()), 0.2f);
    ASSERT_NO_FATAL_FAILURE(Play());

    EXPECT_EQ(cart->gatesEntered, 1);
    EXPECT_GT(cart->GetNode().Position().z, kGate.z);
    EXPECT_LT(Distance(hand.Position(), bell.Position()), 0.01f);
    EXPECT_EQ(GetScene().Find<ParticleSystem>()->Particles().size(), 80u);

    const TexturePtr frame = CaptureFrame();
    const auto colorAt = [&](Vec2 point) { return frame->Pixel(int(point.x), int(point.y)); };
    // A point on the side of the body, which is 1.2 wide, facing the camera. Light changes the
    // brightness, so the test compares red with green rather than with a fixed color.
    const Color body = colorAt(Camera::Main()->WorldToScreen(cart->GetNode().ToWorld({0.6f, 0.1f, 0})));
    EXPECT_GT(body.r, 2 * body.g);
    // This point lies in the panel's margin, left of the window that begins at x = 50, so no
    // button can cover it.
    EXPECT_EQ(Pack(colorAt({40, 300})), Pack(kNavy));
    if (const char* file = std::getenv("FREEWHEEL_SAMPLE_FRAME")) frame->SavePng(file);
}

TEST_F(SampleSceneTest, EndsInTheSameStateForTheSameSeedDrawnOrNot) {
    // Plays the whole scene from a fresh runtime. The optional frame is drawn before the play, so
    // any effect of drawing on the simulation would show in the state.
    const auto run = [this](uint64_t seed, bool draws) {
        Build(seed);
        if (draws) CaptureFrame();
        Play();
        return State();
    };
    const std::vector<Vec3> first = run(7, false);
    EXPECT_TRUE(run(7, true) == first);
    // A different seed must give a different state; otherwise the equality above would prove
    // nothing.
    EXPECT_FALSE(run(8, false) == first);
}

}  // namespace
}  // namespace fw
