/*
 * Builds bicycles out of simple solids and finds them by id. A model gives a BikeRig its measures,
 * adds parts to the rig's mesh builders and ends with Assemble, so every part has to be added
 * before that call. The builder decides how a part moves: `steering` turns with the bar,
 * `swingArm` goes with the rear wheel, `sliders` with the front one, and `frame` stays put. A
 * builder keeps its paint, shading and pushed transform until they are changed, so the order of
 * calls matters. Points are {across, up, forward}, and At takes forward, then up.
 */
#include "content/models/bike_models.h"

#include "content/models/bike_rig.h"

namespace fw::content {
namespace {

constexpr Color kCream = Color::Hex(0xFFF3D6);
constexpr Color kLeather = Color::Hex(0x8A5230);
constexpr Color kYellow = Color::Hex(0xFFD23F);
// A shade of its own, not the orange of the interface theme.
constexpr Color kOrange = Color::Hex(0xFF7A2E);

/// A wide bar with a little rise.
void RiserBar(BikeRig& rig, Color color, Color grips) {
    // The bends are placed from the grip in height and depth, so a model that moves its grip takes
    // the bar along. A grip at {0.4, 1.38, 0.4} puts them at {0.08, 1.33, 0.46} and {0.18, 1.38,
    // 0.43}.
    const Vec3 grip = rig.geometry.grip;
    rig.Handlebar({{0.08f, grip.y - 0.05f, grip.z + 0.06f}, {0.18f, grip.y, grip.z + 0.03f}}, color, grips);
}

/// A BMX: small wheels with five fat spokes, a low frame, a tall braced bar and pegs.
void Sparrow(Node& node, Color paint) {
    // Measures that a model leaves out keep the rig's defaults.
    BikeRig rig({.wheelRadius = 0.43f,
                 .wheelbase = 1.46f,
                 .headAngle = 74,
                 .forkLength = 0.52f,
                 .bottomBracket = At(-0.14f, 0.42f),
                 .saddle = At(-0.34f, 1.1f),
                 .grip = {0.34f, 1.33f, 0.42f}},
                paint);
    rig.Wheels(
        {.tyreWidth = 0.11f, .rimDepth = 0.05f, .spokes = 5, .spokeWidth = 0.075f, .rim = kYellow, .spoke = kYellow});
    rig.MainTriangle(0.04f, 0.55f);
    // Takes the same 0.55 as the main triangle, so that the stays meet the top tube at the seat
    // tube. Change both together.
    rig.Stays(rig.swingArm.Paint(paint), 0.028f, rig.OnSeatTube(0.55f));
    // RigidFork takes no colour, so the fork gets the paint that is set here.
    rig.steering.Paint(paint);
    rig.RigidFork(0.03f);
    rig.Handlebar({{0.07f, 1.1f, 0.53f}, {0.15f, 1.31f, 0.46f}}, kChrome, paint);
    // The brace ends on the bar itself. Between the bends at heights 1.1 and 1.31, the height 1.25
    // is 0.71 of the way, which gives 0.127 across and 0.48 forward. Moving the bends means
    // working this out again.
    rig.steering.Paint(kYellow).Cylinder({-0.13f, 1.25f, 0.48f}, {0.13f, 1.25f, 0.48f}, 0.035f, 5);
    rig.NumberPlate(At(0.57f, 1.17f), kWhite);
    rig.Saddle(0.2f, kRubber);
    rig.Chain();
    // One rod through the axle makes the pegs on both sides. The front one goes to the steering,
    // so that it turns with the wheel.
    rig.swingArm.Paint(kChrome).Cylinder(rig.rearAxle - Aside(0.24f), rig.rearAxle + Aside(0.24f), 0.035f, 6);
    rig.steering.Paint(kChrome).Cylinder(rig.frontAxle - Aside(0.24f), rig.frontAxle + Aside(0.24f), 0.035f, 6);
    rig.Assemble(node);
}

/// A dirt jumper: a sloping frame with a sprung fork, tan knobbly tyres and a mud flap.
void Mudlark(Node& node, Color paint) {
    BikeRig rig({.wheelRadius = 0.45f, .wheelbase = 1.54f, .forkLength = 0.65f}, paint);
    rig.Wheels({.tyreWidth = 0.11f, .knobs = 12, .tyre = Color::Hex(0x6B4A32), .rim = kCarbon});
    rig.MainTriangle(0.045f, 0.5f);
    rig.Stays(rig.swingArm.Paint(paint), 0.03f, rig.OnSeatTube(0.5f));
    rig.SprungFork(0.042f, kWhite, rig.geometry.forkLength);
    // Hung on the sliders, so the mudguard keeps its distance from the tyre when the fork is
    // pressed in.
    rig.Fender(rig.sliders, rig.frontAxle, 75, 150, paint);
    // The flap belongs to the frame and does not follow the rear wheel's travel.
    rig.frame.Paint(kCarbon).Beam(rig.OnSeatTube(0.75f), At(-0.95f, 1.08f), {0.14f, 0.025f});
    RiserBar(rig, kCarbon, kYellow);
    rig.Saddle(0.2f, kLeather);
    rig.Chain();
    rig.Assemble(node);
}

/// A beach cruiser: curved twin tubes, full mudguards, white walls, a swept bar and a basket.
void Sandpiper(Node& node, Color paint) {
    BikeRig rig({.wheelbase = 1.7f, .headAngle = 66, .forkLength = 0.63f, .grip = {0.36f, 1.38f, 0.32f}}, paint);
    rig.Wheels({.tyreWidth = 0.1f, .rimDepth = 0.06f, .spokes = 10, .rim = kCream});
    rig.frame.Paint(paint)
        .Cylinder(rig.crown, rig.headTop, 0.05f, 6)
        .Cylinder(rig.bracket, rig.OnSeatTube(0.8f), 0.036f, 6);
    // The upper of the twin tubes. It ends at 0.7 of the seat tube, where the stays below are
    // attached too.
    rig.frame.Tube(SmoothPath({rig.headTop - kUp * 0.03f, At(0.15f, 1.1f), rig.OnSeatTube(0.7f)}, 3), 0.04f);
    rig.frame.Tube(SmoothPath({rig.crown, At(0.3f, 0.88f), At(0.16f, 0.56f), rig.bracket}, 3), 0.042f);
    // The tank fills the gap between the twin tubes. Pop ends its tilt of 14 degrees, which would
    // otherwise turn whatever is added to the frame afterwards.
    rig.frame.Paint(kCream).Push(At(0.2f, 1.02f), Euler(-14, 0, 0)).Ellipsoid({}, {0.06f, 0.085f, 0.34f}, 8).Pop();
    rig.Stays(rig.swingArm.Paint(paint), 0.026f, rig.OnSeatTube(0.7f));
    rig.steering.Paint(kChrome);
    rig.RigidFork(0.028f);
    rig.Fender(rig.steering, rig.frontAxle, 45, 190, paint);
    rig.Fender(rig.swingArm, rig.rearAxle, 20, 190, paint);
    rig.Handlebar({{0.08f, 1.27f, 0.54f}, {0.24f, 1.4f, 0.55f}, {0.33f, 1.4f, 0.45f}}, kChrome, kLeather);
    // The basket is flat shaded to show its six sides, and sits on the steering to turn with the
    // bar.
    rig.steering.Flat().Paint(Color::Hex(0xD9A85C)).Taper(At(0.78f, 1.07f), At(0.78f, 1.31f), 0.14f, 0.19f, 6);
    // Shading goes back to smooth for the ball. Its radius of 0.12 fits the rim's 0.19, and its
    // top at 1.33 + 0.12 = 1.45 looks out over the rim at 1.31.
    rig.steering.Smooth().Paint(Color::Hex(0xF2545B)).Sphere(At(0.78f, 1.33f), 0.12f, 6);
    rig.Saddle(0.3f, kLeather);
    rig.Chain();
    rig.Assemble(node);
}

/// A trail bike: sprung at both ends, with a kinked top tube, a coil shock and a bottle.
void Woodpecker(Node& node, Color paint) {
    BikeRig rig({.wheelbase = 1.64f, .headAngle = 68, .forkLength = 0.64f, .headLength = 0.14f}, paint);
    rig.Wheels({.tyreWidth = 0.11f, .knobs = 12, .rim = paint});
    rig.frame.Paint(paint)
        .Cylinder(rig.crown, rig.headTop, 0.055f, 6)
        .Cylinder(rig.bracket, rig.OnSeatTube(0.78f), 0.04f, 6);
    // The points are passed without SmoothPath, so the tube keeps its sharp kink.
    rig.frame.Tube({rig.headTop - kUp * 0.04f, At(-0.02f, 0.89f), rig.OnSeatTube(0.72f)}, 0.045f);
    rig.frame.Tube({rig.crown + kUp * 0.03f, At(0.08f, 0.47f), rig.bracket}, 0.058f);
    // The stays meet the seat tube at 0.45, well below the top tube's 0.72, unlike on the bikes
    // with a plain triangle.
    rig.Stays(rig.swingArm.Paint(kCarbon), 0.034f, rig.OnSeatTube(0.45f));
    rig.Shock(rig.OnSeatTube(0.3f), At(0.08f, 0.9f), 0.06f, Color::Hex(0xE8483F));
    rig.frame.Paint(kWhite).Capsule(At(0.14f, 0.68f), At(0.24f, 0.8f), 0.05f, 6);
    rig.SprungFork(0.044f, Color::Hex(0xE8483F), rig.geometry.forkLength);
    RiserBar(rig, kCarbon, Color::Hex(0xE8483F));
    rig.Saddle(0.2f, kRubber);
    rig.Chain();
    rig.Assemble(node);
}

/// A racer: a level top tube, thin tyres, a deep front rim, a disc behind and a drop bar.
void Roadrunner(Node& node, Color paint) {
    BikeRig rig({.wheelRadius = 0.49f,
                 .headAngle = 74,
                 .forkLength = 0.55f,
                 .headLength = 0.15f,
                 .saddle = At(-0.32f, 1.2f),
                 .grip = {0.25f, 1.27f, 0.56f}},
                paint);
    rig.Wheels({.tyreWidth = 0.055f, .rimDepth = 0.13f, .spokes = 6, .rim = kCarbon});
    // Wheels are modelled around their own centre, not around the axle's place on the bike. The
    // shallow cone closes each side out to 0.38, within the wheel's radius of 0.49, and the
    // painted stripe lets the turning be seen, which a plain disc would hide.
    rig.rearWheel.Mirrored(0, [&] {
        rig.rearWheel.Paint(kWhite).Cone({}, Aside(0.05f), 0.38f, 16);
        rig.rearWheel.Paint(paint).Box({0.03f, 0, 0}, {0.04f, 0.6f, 0.1f});
    });
    rig.MainTriangle(0.034f, 0.82f);
    rig.Stays(rig.swingArm.Paint(paint), 0.022f, rig.OnSeatTube(0.82f));
    rig.steering.Paint(paint);
    rig.RigidFork(0.026f);
    // The single bend has the grip's height and depth, so this part of the bar runs straight
    // across.
    rig.Handlebar({{0.08f, 1.27f, 0.56f}}, kWhite, kWhite);
    // One drop is described and mirrored to the other side. It starts 0.05 outside the grip, at
    // the same height, and curls forward and down to 1.04.
    rig.steering.Mirrored(0, [&] {
        const std::vector<Vec3> drop{
            {0.3f, 1.27f, 0.56f}, {0.3f, 1.25f, 0.73f}, {0.3f, 1.11f, 0.77f}, {0.3f, 1.04f, 0.6f}};
        rig.steering.Paint(kWhite).Tube(SmoothPath(drop, 2), 0.028f, 5, Cap::Flat);
    });
    rig.Saddle(0.16f, kWhite);
    rig.Chain();
    rig.Assemble(node);
}

/// A downhill bike: a box-section frame, a long raked fork with two crowns, and a motocross mudguard.
void Condor(Node& node, Color paint) {
    BikeRig rig({.wheelRadius = 0.49f,
                 .wheelbase = 1.8f,
                 .headAngle = 62,
                 .forkLength = 0.72f,
                 .headLength = 0.16f,
                 .saddle = At(-0.36f, 1.12f),
                 .grip = {0.4f, 1.38f, 0.4f}},
                paint);
    const Color acid = Color::Hex(0xC4F042);
    rig.Wheels({.tyreWidth = 0.14f, .spokeWidth = 0.024f, .knobs = 12, .rim = acid, .spoke = kCarbon});
    // Turns the outlines to stand along the bike: their first number runs forward, the second up,
    // and the extrusion goes across. The turn holds for both outlines until Pop, the flat shading
    // until Smooth.
    rig.frame.Flat().Paint(paint).Push({}, Euler(0, -90, 0));
    rig.frame.Extrude({{0.53f, 1.27f},
                       {0.6f, 1.1f},
                       {0.18f, 0.78f},
                       {0, 0.38f},
                       {-0.22f, 0.38f},
                       {-0.06f, 0.76f},
                       {-0.36f, 0.88f},
                       {-0.34f, 0.99f},
                       {0.05f, 0.96f}},
                      -0.055f, 0.055f);
    // Reaches 0.06 to each side where the frame reaches 0.055, so the inlay stands out by 0.005
    // and its faces do not flicker against the frame's.
    rig.frame.Paint(acid).Extrude({{0.46f, 1.16f}, {0.48f, 1.09f}, {0.1f, 0.83f}, {0.04f, 0.88f}}, -0.06f, 0.06f).Pop();
    rig.frame.Paint(paint).Beam(At(-0.35f, 1.0f), At(-0.9f, 1.19f), {0.15f, 0.03f}).Smooth();
    rig.swingArm.Paint(kChrome).Mirrored(0, [&] {
        // The arm has to clear a tyre 0.14 wide, which takes 0.07 on each side. It runs 0.12 out
        // from the axle to the elbow and closes in to 0.6 * 0.12 = 0.072 at the bracket, ahead of
        // the tyre.
        const Vec3 side = Aside(0.12f), elbow = At(-0.36f, 0.66f) + side;
        rig.swingArm.Beam(rig.rearAxle + side, elbow, {0.04f, 0.09f});
        rig.swingArm.Beam(elbow, rig.bracket + side * 0.6f, {0.04f, 0.1f});
    });
    rig.Shock(At(-0.34f, 0.6f), At(-0.12f, 0.86f), 0.075f, kOrange);
    // Longer than the fork by the head's length, 0.72 + 0.16 = 0.88, so that the legs reach up to
    // the second crown above the head.
    rig.SprungFork(0.052f, kCarbon, rig.geometry.forkLength + rig.geometry.headLength);
    // Fixed to the steering and not to the sliders: this mudguard turns with the bar but stays up
    // when the fork is pressed in.
    rig.steering.Paint(paint).Beam(rig.crown, rig.crown + At(0.5f, 0.04f), {0.17f, 0.03f});
    RiserBar(rig, acid, kRubber);
    rig.NumberPlate(At(0.64f, 1.28f), acid);
    rig.Saddle(0.2f, kRubber);
    rig.Chain();
    rig.Assemble(node);
}

/// A fat bike: balloon tyres, a frame bag, a bedroll and a headlamp.
void Penguin(Node& node, Color paint) {
    BikeRig rig({.wheelRadius = 0.5f,
                 .wheelbase = 1.72f,
                 .forkLength = 0.68f,
                 .headLength = 0.14f,
                 .grip = {0.36f, 1.38f, 0.42f}},
                paint);
    rig.Wheels({.tyreWidth = 0.23f,
                .rimDepth = 0.05f,
                .spokes = 6,
                .spokeWidth = 0.03f,
                .knobs = 12,
                .rim = kOrange,
                .spoke = kWhite});
    rig.MainTriangle(0.048f, 0.68f);
    // The same turn as for the Condor's frame, so the bag's outline is given as forward and up.
    rig.frame.Paint(kWhite).Push({}, Euler(0, -90, 0));
    rig.frame.Extrude({{-0.23f, 0.88f}, {0.42f, 1.1f}, {-0.14f, 0.56f}}, -0.04f, 0.04f).Pop();
    rig.Stays(rig.swingArm.Paint(paint), 0.034f, rig.OnSeatTube(0.68f));
    rig.SprungFork(0.046f, paint, rig.geometry.forkLength);
    RiserBar(rig, kChrome, kOrange);
    // The lamp's shell widens towards the front, and the yellow lens sits in its opening at 0.76.
    // Both turn with the bar.
    rig.steering.Paint(kCarbon).Taper(At(0.58f, 1.27f), At(0.76f, 1.27f), 0.06f, 0.11f, 8);
    rig.steering.Paint(kYellow).Ellipsoid(At(0.76f, 1.27f), {0.095f, 0.095f, 0.04f}, 8);
    rig.frame.Paint(kCarbon).Beam(rig.OnSeatTube(0.8f), At(-0.95f, 1.07f), {0.18f, 0.03f});
    // The bedroll lies across the bike. Its underside is at 1.18 - 0.11 = 1.07, the height at
    // which the guard beneath it ends.
    rig.frame.Paint(kOrange).Cylinder({-0.22f, 1.18f, -0.78f}, {0.22f, 1.18f, -0.78f}, 0.11f, 8);
    rig.Saddle(0.24f, kRubber);
    rig.Chain();
    rig.Assemble(node);
}

// A pod is spread over three builders: the solid ring and core go to the frame, the light under
// them to the glow, and the fading beam to the haze.
void HoverPod(BikeRig& rig, Vec3 center, Color light) {
    rig.frame.Paint(kWhite).Torus(center, kUp, 0.3f, 0.085f, 12, 5);
    rig.frame.Paint(kCarbon).Ellipsoid(center, {0.26f, 0.09f, 0.26f}, 8);
    rig.glow.Paint(light).Torus(center - kUp * 0.09f, kUp, 0.29f, 0.04f, 12, 3);

    // Remembers where this pod's vertices begin, so that the edit below leaves those of an earlier
    // pod alone.
    const size_t mark = rig.haze.Mark();
    rig.haze.Paint(light).Taper(center - kUp * 0.1f, center * Vec3{1, 0.1f, 1}, 0.27f, 0.4f, 12, Cap::None);
    // Fades the beam towards the ground. For a pod at height 0.48 the upper rim is at 0.38, above
    // the limit of 0.24, and gets 170; the lower one at 0.048 gets 0, and the alpha between them
    // is interpolated.
    rig.haze.Edit(mark, [&](Vertex& vertex) { vertex.color.a = vertex.position.y > center.y / 2 ? 170 : 0; });
}

/// A hoverbike: a finned fairing on two glowing pods. Its wheels are cushions of air that nobody sees.
void Phoenix(Node& node, Color paint) {
    BikeRig rig({.wheelRadius = 0.42f, .wheelbase = 1.66f, .forkLength = 0.62f, .bottomBracket = At(-0.14f, 0.48f)},
                paint);
    const Color light = Color::Hex(0x6CF4FF);
    // Plain balls take the place of Wheels. Both are centred on their own origin, so the rear one
    // can be a copy of the front.
    rig.frontWheel.Sphere({}, rig.geometry.wheelRadius, 8);
    rig.rearWheel = rig.frontWheel;
    rig.showsWheels = false;

    const size_t hull = rig.frame.Mark();
    rig.frame.Paint(paint).Tube(std::vector<TubePoint>{{At(-1.1f, 1.08f), 0.04f},
                                                       {At(-0.6f, 0.96f), 0.17f},
                                                       {At(-0.1f, 0.86f), 0.2f},
                                                       {At(0.45f, 0.94f), 0.25f},
                                                       {At(0.9f, 0.84f), 0.16f},
                                                       {At(1.25f, 0.7f), 0.02f}},
                                8, Cap::Flat);
    // Flattens the round hull sideways: the widest radius of 0.25 becomes 0.1625 across, while the
    // height stays. This has to come before other parts join the frame, or they would be squeezed
    // too.
    rig.frame.Edit(hull, [](Vertex& vertex) { vertex.position.x *= 0.65f; });
    rig.frame.Paint(kCarbon).Beam(rig.bracket, At(-0.1f, 0.8f), {0.1f, 0.12f});
    for (const Vec3& pod : {At(0.78f, 0.48f), At(-0.8f, 0.48f)}) {
        HoverPod(rig, pod, light);
        // The strut leans towards the middle, from 0.78 to 0.585 in front and from -0.8 to -0.6
        // behind. Its ends are left open because they are hidden inside the pod and the hull.
        rig.frame.Paint(kChrome).Cylinder(pod, At(0.75f * pod.z, 0.9f), 0.055f, 6, Cap::None);
    }
    rig.frame.Flat().Paint(kYellow).Mirrored(0, [&] {
        // The right-hand turn applies first: it stands the outline along the bike, and the other
        // then leans the fin by 48 degrees. Mirroring makes its partner.
        rig.frame.Push({0.05f, 1.0f, -0.6f}, Euler(0, 0, -48) * Euler(0, -90, 0));
        rig.frame.Extrude({{0.05f, 0}, {-0.35f, 0.42f}, {-0.68f, 0.55f}, {-0.5f, 0.3f}, {-0.62f, 0.26f}, {-0.4f, 0}},
                          -0.015f, 0.015f);
        rig.frame.Pop();
    });
    rig.glow.Paint(light).Push(At(0.68f, 1.13f), Euler(22, 0, 0)).Dome({0, -0.04f, 0}, {0.11f, 0.14f, 0.26f}, 8).Pop();
    // Ends the flat shading that was set for the fins.
    rig.frame.Smooth();
    RiserBar(rig, kChrome, kYellow);
    rig.Saddle(0.24f, kRubber);
    rig.Assemble(node);
}

// A new model can be found only once it has an entry here.
constexpr std::pair<std::string_view, BikeModel> kModels[] = {
    {"sparrow", Sparrow},       {"mudlark", Mudlark}, {"sandpiper", Sandpiper}, {"woodpecker", Woodpecker},
    {"roadrunner", Roadrunner}, {"condor", Condor},   {"penguin", Penguin},     {"phoenix", Phoenix},
};

}  // namespace

// The id has to match exactly, in lower case as listed. An unknown one gives null, so the caller
// has to check before calling the result.
BikeModel FindBikeModel(std::string_view id) {
    for (const auto& [name, model] : kModels)
        if (name == id) return model;
    return nullptr;
}

}  // namespace fw::content
