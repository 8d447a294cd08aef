/*
 * Builds a bike's model from simple shapes and hangs it on a tree of named nodes. The constructor
 * works out the joints from the geometry, the part methods add shapes to builders grouped by what
 * moves together, and Assemble turns the builders into nodes with renderers. Wheels has to run
 * before the stays, forks and fenders, because it sets the clearance that they read. Assemble
 * comes last, since it shows only what the builders hold by then.
 */
#include "content/models/bike_rig.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace fw::content {
namespace {

constexpr int kTubeSides = 6;
constexpr int kWheelSegments = 16;
constexpr float kCrankArmMetres = 0.18f;
constexpr float kChainringMetres = 0.12f;
const Material kEnamel{.gloss = 0.35f};

/// A direction in the middle plane, counted from forward over the top.
Vec3 Radial(float degrees) {
    return At(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
}

// Callers pass points in the bike's space even under a moved or tilted parent, so the position has
// to count as a world position, not as an offset from the parent.
Node& AddPart(Node& parent, const char* name, Vec3 position) {
    Node& part = parent.AddChild(name);
    part.SetPosition(position);
    return part;
}

/// Shows shapes that were made in the bike's space on one of its parts.
void Dress(Node& part, const MeshBuilder& shapes, const Material& material = kEnamel) {
    if (shapes.Current().vertices.empty()) return;
    Mesh local;
    // Undoing the part's world matrix keeps the shapes where they were drawn and lets them move
    // with the part. So the part must be placed first, and the model must stand unturned at the
    // world's origin, or its own offset is baked in.
    local.Append(shapes.Current(), glm::inverse(part.WorldMatrix()));
    part.Add<MeshRenderer>(Share(std::move(local)), MakeMaterial(material)).castsShadow = material.lit;
}

}  // namespace

// OnFork reads the members frontAxle and steeringUp, so both must stay declared before crown and
// headTop: members are initialised in order of declaration. The default crown lies about 1.04 m up
// and 0.58 m forward.
BikeRig::BikeRig(const BikeGeometry& geometry, Color paint)
    : geometry(geometry),
      paint(paint),
      steeringUp(Radial(180 - geometry.headAngle)),
      rearAxle(At(-geometry.wheelbase / 2, geometry.wheelRadius)),
      frontAxle(At(geometry.wheelbase / 2, geometry.wheelRadius)),
      bracket(geometry.bottomBracket),
      crown(OnFork(geometry.forkLength)),
      headTop(OnFork(geometry.forkLength + geometry.headLength)) {
    for (MeshBuilder* part : {&frame, &swingArm, &steering, &sliders, &frontWheel}) part->Smooth();
}

void BikeRig::Wheels(const WheelStyle& style) {
    constexpr float kKnobMetres = 0.02f;
    const float tube = style.tyreWidth / 2;
    // Knobs reach out to the full wheel radius, so the tyre beneath them shrinks by 2 cm. The
    // default style has no knobs and gives tube 0.05, rimOuter 0.405 and rimInner 0.365.
    const float outer = geometry.wheelRadius - (style.knobs > 0 ? kKnobMetres : 0);
    const float rimOuter = outer - 1.5f * tube, rimInner = rimOuter - style.rimDepth;
    clearance = tube + 0.045f;

    MeshBuilder& wheel = frontWheel;
    wheel.Paint(style.tyre).Torus({}, kRight, outer - tube, tube, kWheelSegments, 5);
    // The quarter turn lays the lathe's axis along the axle. The two profiles form a V that points
    // at the hub.
    wheel.Paint(style.rim).Push({}, Euler(0, 0, 90));
    wheel.Lathe({}, {{rimInner, 0}, {rimOuter, -1.02f * tube}}, kWheelSegments);
    wheel.Lathe({}, {{rimOuter, 1.02f * tube}, {rimInner, 0}}, kWheelSegments).Pop();
    wheel.Cylinder(Aside(-clearance), Aside(clearance), 0.045f, kTubeSides);
    wheel.Paint(style.spoke);
    for (int i = 0; i < style.spokes; ++i)
        wheel.Cylinder(Aside(i % 2 ? 0.03f : -0.03f),
                       Radial(360.0f * float(i) / float(style.spokes)) * (rimInner + 0.01f), style.spokeWidth / 2, 3,
                       Cap::None);
    wheel.Flat().Paint(style.tyre.Shaded(0.85f));
    for (int i = 0; i < style.knobs; ++i) {
        const Vec3 outwards = Radial(360.0f * float(i) / float(style.knobs));
        wheel.Taper(outwards * (outer - 0.6f * tube), outwards * geometry.wheelRadius, 1.1f * tube, 0.65f * tube, 4);
    }
    // One bright reflector shows the wheel turning when the spokes are a blur.
    wheel.Paint(Color::Hex(0xFFC93C)).Box(kUp * (rimInner - 0.06f), {0.03f, 0.04f, 0.1f});
    // Copied last, so that the rear wheel gets every shape above.
    rearWheel = frontWheel;
}

void BikeRig::MainTriangle(float tubeRadius, float seatShare) {
    frame.Paint(paint).Cylinder(crown, headTop, 1.25f * tubeRadius, kTubeSides);
    frame.Cylinder(bracket, OnSeatTube(seatShare + 0.08f), tubeRadius, kTubeSides);
    frame.Cylinder(OnSeatTube(seatShare), Lerp(crown, headTop, 0.75f), tubeRadius, kTubeSides, Cap::None);
    const Vec3 downTubeTop = Lerp(crown, headTop, 0.25f);
    frame.Cylinder(bracket, downTubeTop, 1.2f * tubeRadius, kTubeSides, Cap::None);
    frame.Paint(kWhite).Cylinder(Lerp(bracket, downTubeTop, 0.5f), Lerp(bracket, downTubeTop, 0.66f), 1.3f * tubeRadius,
                                 kTubeSides, Cap::None);
}

void BikeRig::Stays(MeshBuilder& part, float radius, Vec3 upperEnd) {
    const Vec3 dropout = rearAxle + Aside(clearance);
    // Only the +x side is drawn and Mirrored adds the other. Each stay keeps clear of the wheel
    // for 70% of its way, then bends in to the middle. It takes the paint last set on `part`.
    part.Mirrored(0, [&] {
        for (const Vec3& end : {bracket, upperEnd})
            part.Tube({dropout, Lerp(rearAxle, end, 0.7f) + Aside(clearance), end}, radius, 4);
    });
}

void BikeRig::RigidFork(float radius) {
    const Vec3 side = Aside(clearance);
    steering.Mirrored(0, [&] {
        steering.Tube({frontAxle + side, crown - steeringUp * 0.07f + side, crown}, radius, kTubeSides, Cap::Flat);
    });
}

void BikeRig::SprungFork(float radius, Color lowers, float stanchionTop) {
    const Vec3 side = Aside(clearance + radius / 2);
    const float lowersTop = 0.55f * geometry.forkLength;
    sliders.Paint(lowers).Mirrored(
        0, [&] { sliders.Cylinder(OnFork(-0.04f) + side, OnFork(lowersTop) + side, radius, kTubeSides); });
    // Stanchions start inside the lowers because the lowers slide on another node. By default the
    // lowers end at 0.33 m and the stanchions begin at 0.132 m, so about 0.2 m of overlap hides
    // the joint.
    steering.Paint(Color::Hex(0xE8C872)).Mirrored(0, [&] {
        steering.Cylinder(OnFork(0.4f * lowersTop) + side, OnFork(stanchionTop) + side, 0.7f * radius, kTubeSides);
    });
    steering.Paint(kCarbon).Capsule(crown - side, crown + side, radius, kTubeSides);
    if (stanchionTop > geometry.forkLength) steering.Capsule(headTop - side, headTop + side, radius, kTubeSides);
}

void BikeRig::Handlebar(std::vector<Vec3> bends, Color color, Color grips) {
    constexpr float kBarMetres = 0.022f, kGripMetres = 0.034f, kHalfGripMetres = 0.075f;
    const Vec3 stem = bends.front() * Vec3{0, 1, 1};
    // Taken before the grip is appended, as `bends.back()` would then be the grip itself and the
    // direction would have no length. `bends` needs at least one point, and the last must differ
    // from the grip.
    const Vec3 along = Normalized(geometry.grip - bends.back()) * kHalfGripMetres;
    bends.insert(bends.begin(), stem);
    bends.push_back(geometry.grip);

    steering.Paint(kCarbon).Tube({headTop, headTop + steeringUp * 0.04f, stem}, 0.032f, 5, Cap::Flat);
    steering.Mirrored(0, [&] {
        steering.Paint(color).Tube(bends, kBarMetres, 5);
        steering.Paint(grips).Cylinder(geometry.grip - along, geometry.grip + along, kGripMetres, 5);
    });
}

void BikeRig::Saddle(float width, Color color) {
    const Vec3 top = geometry.saddle;
    frame.Paint(kChrome).Cylinder(OnSeatTube(0.4f), top - kUp * 0.04f, 0.022f, 5, Cap::None);
    frame.Paint(color).Ellipsoid(top + At(-0.05f, -0.035f), {width / 2, 0.05f, 0.12f}, 6);
    frame.Taper(top + At(-0.02f, -0.03f), top + At(0.2f, -0.03f), 0.05f, 0.028f, 5);
}

void BikeRig::Fender(MeshBuilder& part, Vec3 axle, float fromAngle, float toAngle, Color color) {
    constexpr float kDegreesPerPiece = 22;
    const float radius = geometry.wheelRadius + 0.03f, half = clearance - 0.02f;
    part.Paint(color).Push(axle, Euler(0, -90, 0));
    const int pieces = CeilToInt((toAngle - fromAngle) / kDegreesPerPiece);
    const std::vector<Vec3> arc = ArcPath({}, radius, fromAngle, toAngle, pieces);
    const size_t mark = part.Mark();
    part.Tube(arc, 0.035f, 4, Cap::Flat).Pop();
    // Stretches the round tube sideways into a broad strip. The arc lies at x = 0, so only its
    // width changes: a clearance of 0.095 gives 0.075 to each side.
    part.Edit(mark, [half](Vertex& vertex) { vertex.position.x *= half / 0.035f; });
}

void BikeRig::Shock(Vec3 from, Vec3 to, float radius, Color coil) {
    constexpr int kTurns = 4;
    frame.Paint(kCarbon).Cylinder(from, to, 0.45f * radius, 5);
    frame.Paint(coil);
    // Rings sit at 0.2, 0.4, 0.6 and 0.8 of the way, which leaves both ends bare.
    for (int turn = 1; turn <= kTurns; ++turn)
        frame.Torus(Lerp(from, to, float(turn) / (kTurns + 1)), Normalized(to - from), 0.8f * radius, 0.25f * radius, 6,
                    3);
}

void BikeRig::NumberPlate(Vec3 center, Color color) {
    steering.Push(center, Euler(-18, 0, 0));
    steering.Paint(color).Box({}, {0.3f, 0.22f, 0.02f});
    steering.Paint(kCarbon).Box({0, 0, 0.008f}, {0.04f, 0.14f, 0.02f}).Pop();
}

void BikeRig::Chain() {
    constexpr float kSprocketMetres = 0.06f;
    const Vec3 side = Aside(0.085f);
    swingArm.Paint(kCarbon).Cylinder(rearAxle + side * 0.8f, rearAxle + side, kSprocketMetres + 0.015f, 8);
    // The runs belong to the swing arm, whose node sits at the bracket, so their front ends stay
    // by the chainring as the arm swings.
    for (const Vec3& run : {kUp, -kUp})
        swingArm.Cylinder(bracket + side + run * kChainringMetres, rearAxle + side + run * kSprocketMetres, 0.011f, 3,
                          Cap::None);
}

void BikeRig::Assemble(Node& model) const {
    Dress(model.AddChild("Frame"), frame);
    Dress(model.AddChild("Glow"), glow, {.lit = false});
    Dress(model.AddChild("Haze"), haze, {.surface = Surface::Transparent, .lit = false, .twoSided = true});
    AddPart(model, "Sit_Position", geometry.saddle);

    Node& arm = AddPart(model, "RearSuspension", bracket);
    Dress(arm, swingArm);
    AddWheel(arm, "TyreRear", rearAxle, rearWheel);
    AssembleSteering(model);
    AssembleCrank(model);
}

void BikeRig::AssembleSteering(Node& model) const {
    // Turning by the head angle points the node's own z axis down the steering axis, so a turn
    // about z steers and a shift along z follows the fork legs.
    Node& fork = model.AddChild("Fork_With_Handlebar", headTop, Euler(geometry.headAngle, 0, 0));
    Dress(fork.AddChild("Handlebar"), steering);
    AddPart(fork, "Handle_Right", geometry.grip).SetRotation({});
    AddPart(fork, "Handle_Left", geometry.grip * Vec3{-1, 1, 1}).SetRotation({});

    Node& legs = fork.AddChild("FrontSuspension");
    Dress(legs, sliders);
    AddWheel(legs, "TyreFront", frontAxle, frontWheel);
}

void BikeRig::AssembleCrank(Node& model) const {
    constexpr float kArmAsideMetres = 0.11f, kPedalAsideMetres = 0.19f;
    Node& crank = AddPart(model, "Crank", bracket);
    MeshBuilder arms;
    arms.Paint(kChrome).Cylinder(Aside(0.075f), Aside(0.095f), kChainringMetres, 10);
    arms.Paint(kCarbon).Cylinder(Aside(-kArmAsideMetres), Aside(kArmAsideMetres), 0.055f, kTubeSides);

    for (const auto& [name, side] : {std::pair{"Pedal_Left", -1.0f}, std::pair{"Pedal_Right", 1.0f}}) {
        // `side` flips z as well as x, which sets the arms half a turn apart, the right one
        // forward. The extra 4 cm lets each box reach 2 cm past both axles.
        arms.Box(Vec3{kArmAsideMetres, 0, kCrankArmMetres / 2} * side, {0.025f, 0.045f, kCrankArmMetres + 0.04f});
        MeshBuilder pedal;
        pedal.Paint(kRubber).Box({}, {0.14f, 0.03f, 0.11f});
        crank.AddChild(name, Vec3{kPedalAsideMetres, 0, kCrankArmMetres} * side).Add<MeshRenderer>(pedal.Build());
    }
    crank.Add<MeshRenderer>(arms.Build(), MakeMaterial(kEnamel));
}

void BikeRig::AddWheel(Node& parent, const char* name, Vec3 axle, const MeshBuilder& wheel) const {
    // The wheel is drawn around its hub, so it needs no conversion. With `showsWheels` off the
    // node still exists and only its renderer is disabled.
    AddPart(parent, name, axle).Add<MeshRenderer>(wheel.Build()).SetEnabled(showsWheels);
}

}  // namespace fw::content
