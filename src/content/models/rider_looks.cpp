/*
 * Dresses a bare figure as one of the riders, whom FindLook picks by id. A look has Wear add the
 * body, then lays shared features and shapes of its own over it. Head, Chest and Hips hand out one
 * and the same builder, moved each time, so a look must finish at one place before it asks for the
 * next. The hat has a separate builder, and the tilt that TiltedHat pushes stays on it for the
 * shapes that follow.
 */
#include "content/models/rider_looks.h"

#include "content/models/rider_features.h"

namespace fw::content::rider {
namespace {

constexpr Color kGold = Color::Hex(0xFFC928);
constexpr Color kScarlet = Color::Hex(0xE5322D);
constexpr Color kLeather = Color::Hex(0x6B3E21);
constexpr Color kSteel = Color::Hex(0xB4BFCE);
constexpr Color kDenim = Color::Hex(0x2F5DA8);
constexpr Color kCoal = Color::Hex(0x262838);

/// Adds a hat's shapes, pushed back off the forehead by `tilt` degrees.
MeshBuilder& TiltedHat(Figure& figure, float tilt) {
    // The turn is about the middle of the head, where Hat's coordinates begin, and raises the
    // front of the hat. Hat does not undo earlier pushes, so a second call would add its tilt to
    // the first.
    return figure.Hat().Push({}, Euler(-tilt, 0, 0));
}

/// Bends the rim of the hat so far: `lift` answers the metres that a point at this x and z rises.
void CurlBrim(MeshBuilder& hat, const std::function<float(float x, float z)>& lift) {
    hat.Edit(0, [&](Vertex& vertex) { vertex.position.y += lift(vertex.position.x, vertex.position.z); });
}

void Ollie(Figure& figure) {
    figure.Wear({.shorts = kDenim});
    AddEyes(figure);
    AddGrin(figure);
    MeshBuilder& cap = TiltedHat(figure, 17);
    cap.Paint(kChalk).Dome({0, 0.07f, 0}, {0.305f, 0.27f, 0.305f}, 14);
    // The peak is at negative z, so the cap is worn back to front.
    cap.Paint(kDenim).Ellipsoid({0, 0.12f, -0.33f}, {0.22f, 0.03f, 0.27f}, 10).Sphere({0, 0.34f, 0}, 0.035f, 6);
    cap.Torus({0, 0.085f, 0}, kUp, 0.297f, 0.022f, 14, 4);
    // The torso reaches at most 0.155 * 0.88 = 0.136 m forward of its axis. An emblem from z = 0.1
    // to 0.143 is therefore rooted inside it and stands out by 7 mm or more.
    figure.Chest().Flat().Paint(kChalk).Push({0, -0.04f, 0}).Extrude(StarOutline(5, 0.1f, 0.045f), 0.1f, 0.143f).Pop();
}

void Dash(Figure& figure) {
    figure.Wear({.shoes = kScarlet});
    AddEyes(figure);
    AddSmirk(figure);
    AddHeadband(figure, kScarlet);
    MeshBuilder& head = figure.Head().Paint(Color::Hex(0x1C2450));
    head.Push({0, 0.15f, -0.03f}, Euler(-10, 0, 0)).Dome({}, {0.25f, 0.17f, 0.25f}, 10).Pop();
    // Roots of the spikes. Scaling by 1.7 carries a tip outwards, and the added vector takes it up
    // and back: the root {0, 0.24, 0.12} has its tip at {0, 0.51, 0.03}.
    for (const Vec3& root : {Vec3{0, 0.24f, 0.12f},
                             {0.13f, 0.22f, 0},
                             {-0.13f, 0.22f, 0},
                             {0, 0.25f, -0.03f},
                             {0.08f, 0.19f, -0.14f},
                             {-0.08f, 0.19f, -0.14f}})
        head.Cone(root, root * 1.7f + Vec3{0, 0.1f, -0.17f}, 0.095f, 5);
    figure.Chest().Flat().Paint(kGold).Extrude(
        {{0.05f, 0.07f}, {-0.07f, -0.06f}, {-0.01f, -0.06f}, {-0.05f, -0.17f}, {0.07f, -0.02f}, {0.01f, -0.02f}}, 0.1f,
        0.143f);
}

void Sprout(Figure& figure) {
    figure.Wear({.shorts = kDenim, .shoes = kLeather, .gloves = Color::Hex(0xF2D27A)});
    AddEyes(figure);
    AddSmile(figure);
    MeshBuilder& chest = figure.Chest().Flat().Paint(kDenim).Box({0, -0.24f, 0.1f}, {0.17f, 0.3f, 0.06f});
    chest.Mirrored(0, [&] {
        chest.Tube({{0.06f, -0.12f, 0.125f},
                    {0.08f, 0.07f, 0.12f},
                    {0.09f, 0.13f, 0},
                    {0.07f, 0.05f, -0.13f},
                    {0.03f, -0.42f, -0.11f}},
                   0.024f, 4);
    });
    MeshBuilder& hat = TiltedHat(figure, 16).Paint(Color::Hex(0xF2D27A));
    hat.Lathe({}, {{0, 0.13f}, {0.54f, 0.09f}, {0.55f, 0.11f}, {0.27f, 0.18f}, {0.23f, 0.34f}, {0, 0.39f}}, 14);
    // The band needs no caps, as the crown fills it. At its upper edge the crown has narrowed to
    // about 0.255, so the band's 0.265 stays outside.
    hat.Paint(kScarlet).Taper({0, 0.17f, 0}, {0, 0.24f, 0}, 0.285f, 0.265f, 14, Cap::None);
    hat.Paint(Color::Hex(0x3E9B2E)).Cylinder({0, 0.37f, 0}, {0, 0.52f, 0}, 0.016f, 4);
    hat.Mirrored(0, [&] { AddLock(hat, {{0, 0.5f, 0}, {0.08f, 0.58f, 0}, {0.2f, 0.58f, 0}}, 0.045f); });
}

void Poppy(Figure& figure) {
    const Color hair = Color::Hex(0xFFD84D);
    figure.Wear({.shorts = kChalk, .shoes = Color::Hex(0x22B8CF)});
    AddGirlsFace(figure, Color::Hex(0xF03E86));
    AddHair(figure, hair);
    AddSkirt(figure, kChalk);
    MeshBuilder& head = figure.Head();
    head.Mirrored(0, [&] {
        AddLock(head.Paint(hair),
                {{0.2f, 0.19f, -0.1f}, {0.42f, 0.3f, -0.24f}, {0.54f, 0.06f, -0.38f}, {0.5f, -0.2f, -0.42f}}, 0.12f);
        head.Paint(Color::Hex(0x22B8CF)).Sphere({0.25f, 0.22f, -0.12f}, 0.088f, 6);
    });
}

void Sunny(Figure& figure) {
    figure.Wear({.shorts = Color::Hex(0x12B5CB), .shoes = Color::Hex(0xFF6B4A)});
    AddGrin(figure);
    // The lenses stand where AddEyes would put the eyes, so none are added.
    for (const float side : {-1.0f, 1.0f})
        figure.OnFace(side * 21, 3, [](MeshBuilder& lens) {
            lens.Paint(kInk).Ellipsoid({}, {0.105f, 0.08f, 0.03f}, 8);
        });
    figure.FaceLine(kInk, 0.02f, {{-85, 9}, {-60, 11}, {-35, 13}, {-12, 13}, {12, 13}, {35, 13}, {60, 11}, {85, 9}});
    const Color hair = Color::Hex(0xF26B1D);
    AddHair(figure, hair);
    MeshBuilder& head = figure.Head().Paint(hair);
    AddLock(head, {{0, 0.16f, -0.2f}, {0, 0.34f, 0}, {0, 0.36f, 0.26f}, {0, 0.52f, 0.36f}}, 0.14f);
    head.Mirrored(0, [&] {
        AddLock(head, {{0.1f, 0.24f, 0.17f}, {0.22f, 0.22f, -0.08f}, {0.2f, 0.02f, -0.3f}, {0.26f, 0.04f, -0.48f}},
                0.1f);
    });
}

void Woody(Figure& figure) {
    const Color whiskers = Color::Hex(0x3F2415);
    figure.Wear({.shorts = kDenim, .shoes = Color::Hex(0xD9A441), .gloves = Color::Hex(0xD9A441)});
    AddEyes(figure);
    AddBeard(figure, whiskers, 0.3f);
    AddMoustache(figure, whiskers.Shaded(1.4f));
    AddBelt(figure, kCoal, kSteel);
    MeshBuilder& hat = TiltedHat(figure, 16).Paint(Color::Hex(0x1E8A52)).Dome({0, 0.13f, 0}, {0.28f, 0.32f, 0.28f}, 12);
    hat.Paint(kChalk).Torus({0, 0.13f, 0}, kUp, 0.265f, 0.058f, 12, 5).Sphere({0, 0.52f, 0}, 0.11f, 8);
}

void Dusty(Figure& figure) {
    figure.Wear({.shorts = kDenim, .shoes = kLeather, .gloves = kLeather});
    AddEyes(figure);
    AddSmirk(figure);
    AddNeckerchief(figure, kScarlet);
    AddBelt(figure, kLeather, kGold);
    MeshBuilder& hat = TiltedHat(figure, 12).Paint(kLeather);
    // The profile goes from the axis out along the underside of the brim, back in over its top and
    // up the crown. Ending at 0.43 after 0.5 leaves a dent in the top.
    hat.Lathe({},
              {{0, 0.14f},
               {0.3f, 0.13f},
               {0.52f, 0.12f},
               {0.52f, 0.15f},
               {0.27f, 0.17f},
               {0.23f, 0.47f},
               {0.14f, 0.5f},
               {0, 0.43f}},
              14);
    hat.Paint(kChalk).Taper({0, 0.17f, 0}, {0, 0.24f, 0}, 0.28f, 0.27f, 14, Cap::None);
    // Points within 0.29 of the middle, crown and band among them, stay put. The rim at x = 0.52
    // rises by 0.23 * 0.75 = 0.17 m, while the front and back of the brim stay level.
    CurlBrim(hat, [](float x, float) { return std::max(std::abs(x) - 0.29f, 0.0f) * 0.75f; });
}

void Spike(Figure& figure) {
    figure.Wear({.shorts = kCoal, .shoes = kCoal, .gloves = kCoal});
    AddEyes(figure);
    AddBrows(figure, kInk, 8);
    AddGrin(figure);
    AddBelt(figure, kSteel, kChalk);
    // Narrowing x to 0.6 makes a thin comb out of round cones. The Pop after the loop has to come
    // before the earring, which would otherwise be squeezed and moved in to x = 0.17.
    MeshBuilder& head = figure.Head().Paint(Color::Hex(0xF0249B)).Push({}, {}, {0.6f, 1, 1});
    for (int spike = 0; spike < 7; ++spike) {
        // The spikes go from 42 degrees in front of straight up, in steps of 24, to 102 degrees
        // behind it. The third is the longest with 0.66; the last one reaches 0.52.
        const Vec3 out = Euler(42 - 24 * float(spike), 0, 0) * kUp;
        head.Cone(out * 0.24f, out * (0.66f - 0.035f * std::abs(float(spike) - 2)), 0.115f, 5);
    }
    head.Pop().Paint(kGold).Torus({0.29f, -0.08f, 0}, kForward, 0.05f, 0.013f, 8, 3);
    figure.Chest().Paint(kCoal).Torus({0, 0.14f, 0}, kUp, 0.1f, 0.04f, 8, 4);
}

void Roxy(Figure& figure) {
    const Color hair = Color::Hex(0x2BE0D0);
    figure.Wear({.shorts = kCoal, .shoes = hair, .gloves = kCoal});
    AddGirlsFace(figure, Color::Hex(0xE070E0));
    AddHair(figure, hair);
    AddSkirt(figure, kCoal);
    MeshBuilder& head = figure.Head().Paint(hair);
    AddLock(head, {{0, 0.22f, -0.16f}, {0, 0.45f, -0.36f}, {0, 0.32f, -0.64f}, {0, 0.14f, -0.82f}, {0, 0.18f, -1.02f}},
            0.14f);
    AddLock(head, {{-0.1f, 0.24f, 0.17f}, {0.1f, 0.2f, 0.22f}, {0.26f, 0.04f, 0.16f}}, 0.075f);
    head.Paint(kGold).Torus({0, 0.29f, -0.2f}, Normalized(Vec3{0, 1, -0.7f}), 0.09f, 0.035f, 8, 4);
}

void Shade(Figure& figure) {
    figure.Wear({.shorts = kCoal, .shoes = kCoal, .gloves = kCoal});
    // A window of skin, 7 mm over a head that Wear has painted in the figure's own colour.
    // Negative pitch is upwards, so it spans from 22 degrees above the face's middle to 19 below.
    // The eyes stand out 28 mm and are not covered.
    figure.Head().Paint(Color::Hex(0xF2C59B)).Sheet(8, 3, [](float u, float v) {
        return Euler(Lerp(-22.0f, 19.0f, v), Lerp(-58.0f, 58.0f, u), 0) * kForward * (kHeadRadius + 0.007f);
    });
    AddEyes(figure);
    AddBrows(figure, kInk, 11);
    AddHeadband(figure, kChalk);
    AddBelt(figure, kScarlet, kScarlet);
    AddNeckerchief(figure, kScarlet);
    // The three pieces meet at y = 0.34 and 0.37 on one axis, which leans 38 degrees so that its
    // top comes over the right shoulder.
    MeshBuilder& back = figure.Chest().Push({0, -0.1f, -0.17f}, Euler(0, 0, -38));
    back.Paint(kCoal).Cylinder({0, -0.42f, 0}, {0, 0.34f, 0}, 0.035f, 5);
    back.Paint(kGold).Cylinder({0, 0.34f, 0}, {0, 0.37f, 0}, 0.08f, 6);
    back.Paint(kScarlet).Cylinder({0, 0.37f, 0}, {0, 0.6f, 0}, 0.03f, 5).Pop();
}

void CaptainCrank(Figure& figure) {
    figure.Wear({.shorts = Color::Hex(0x8E1F2B), .shoes = kCoal});
    AddEye(figure, -1);
    AddGrin(figure);
    // The patch takes the right eye's place, and the strap drawn next crosses it at 20 degrees.
    figure.OnFace(20, 3, [](MeshBuilder& patch) { patch.Paint(kInk).Ellipsoid({}, {0.085f, 0.085f, 0.025f}, 8); });
    figure.FaceLine(kInk, 0.014f, {{-25, 36}, {-2, 22}, {20, 6}, {48, -6}, {80, -12}, {115, -10}});
    AddBelt(figure, kCoal, kGold);
    AddLock(figure.Head().Paint(kCoal), {{0, -0.22f, 0.17f}, {0, -0.32f, 0.22f}, {0, -0.42f, 0.3f}}, 0.07f);

    MeshBuilder& hat = TiltedHat(figure, 12).Paint(kCoal).Dome({0, 0.14f, 0}, {0.27f, 0.27f, 0.27f}, 10);
    // Flaps 120 degrees apart put a corner of the hat in front. They stand 0.26 from the axis, and
    // a triangle with that inner radius has half sides of 0.26 * 1.732 = 0.45, so flaps that end
    // at x = 0.45 meet at the corners.
    for (const float side : {60.0f, 180.0f, 300.0f}) {
        const std::vector<Vec3> edge{
            {-0.45f, 0.2f, 0}, {-0.24f, 0.36f, 0}, {0, 0.44f, 0}, {0.24f, 0.36f, 0}, {0.45f, 0.2f, 0}};
        // The outline takes the two lower corners from right to left and then `edge` from left to
        // right, which closes the loop. The gold trim follows the same `edge`.
        std::vector<Vec2> flap{{0.45f, 0.14f}, {-0.45f, 0.14f}};
        flap.insert(flap.end(), edge.begin(), edge.end());
        hat.Push({}, Euler(0, side, 0)).Push({0, 0, 0.26f}).Flat().Paint(kCoal).Extrude(flap, -0.02f, 0.02f);
        // In the flap's frame z = -0.26 is the hat's axis, so the three triangles together close
        // the underside.
        hat.Paint(kCoal).Triangle({0, 0.14f, -0.26f}, {0.45f, 0.14f, 0}, {-0.45f, 0.14f, 0});
        hat.Paint(kChalk).Disc({0, 0.29f, 0.023f}, kForward, 0.06f, 8);
        hat.Smooth().Paint(kGold).Tube(edge, 0.028f, 4).Pop().Pop();
    }
}

void Bjorn(Figure& figure) {
    const Color whiskers = Color::Hex(0xFFE08A);
    figure.Wear({.shorts = kLeather, .shoes = Color::Hex(0x8A8078), .gloves = kLeather});
    AddEyes(figure);
    AddBeard(figure, whiskers, 0.4f);
    AddMoustache(figure, whiskers.Shaded(0.88f));
    AddBelt(figure, kCoal, kGold);
    MeshBuilder& helmet = TiltedHat(figure, 12).Paint(kSteel).Dome({0, 0.1f, 0}, {0.295f, 0.27f, 0.295f}, 12);
    helmet.Paint(kLeather).Torus({0, 0.12f, 0}, kUp, 0.285f, 0.036f, 12, 4).Paint(kChalk);
    helmet.Mirrored(0, [&] {
        // Each point has its own radius, so the horn thins from 9 cm to 5 mm. The first point is
        // inside the helmet, so that no gap shows at the root.
        helmet.Tube({{{0.22f, 0.2f, 0}, 0.09f},
                     {{0.4f, 0.27f, 0}, 0.08f},
                     {{0.49f, 0.43f, 0.05f}, 0.055f},
                     {{0.45f, 0.66f, 0.14f}, 0.005f}},
                    6);
    });
}

void Wisp(Figure& figure) {
    const Color hollow = Color::Hex(0x16305E);
    figure.Wear({.shorts = figure.color, .shoes = figure.color});
    for (const float side : {-1.0f, 1.0f})
        figure.OnFace(side * 21, 5, [&](MeshBuilder& eye) {
            eye.Push({}, Euler(0, 0, side * 14))
                .Paint(hollow)
                .Ellipsoid({0, 0, -0.01f}, {0.072f, 0.105f, 0.025f}, 10)
                .Pop();
            eye.Paint(kChalk).Disc({0, -0.01f, 0.017f}, kForward, 0.022f, 6);
        });
    figure.OnFace(0, -30, [&](MeshBuilder& mouth) { mouth.Paint(hollow).Ellipsoid({}, {0.045f, 0.06f, 0.012f}, 8); });

    MeshBuilder& shroud = figure.Chest().Paint(kChalk);
    for (int rag = 0; rag < 8; ++rag) {
        const Vec3 out = Euler(0, 45 * float(rag), 0) * kForward;
        // Even rags hang to 0.32 below the chest's middle and odd ones to 0.2, for a ragged hem.
        shroud.Cone(out * 0.1f + kUp * 0.09f, out * 0.24f - kUp * (rag % 2 ? 0.2f : 0.32f), 0.09f, 4);
    }
}

void Orbit(Figure& figure) {
    const Color trim = Color::Hex(0xFF7A1F);
    figure.Wear({.shorts = figure.color, .shoes = trim, .gloves = trim});
    AddBelt(figure, kDenim, trim);
    MeshBuilder& head = figure.Head().Paint(Color::Hex(0x1B2A5C)).Ellipsoid({0, 0, 0.1f}, {0.255f, 0.2f, 0.235f}, 14);
    head.Paint(Color::Hex(0x8FE9FF)).Mirrored(0, [&] {
        // At x = 0.085 the visor's surface is at about z = 0.32, so the lights, which reach 0.33,
        // just break through it.
        head.Ellipsoid({0.085f, 0.01f, 0.31f}, {0.035f, 0.06f, 0.02f}, 6);
    });
    head.Paint(trim).Cylinder({-0.33f, 0, -0.02f}, {0.33f, 0, -0.02f}, 0.095f, 8);
    head.Paint(kSteel).Cylinder({0.31f, 0, -0.02f}, {0.31f, 0.46f, -0.1f}, 0.014f, 4);
    head.Paint(kScarlet).Sphere({0.31f, 0.48f, -0.1f}, 0.05f, 6);

    MeshBuilder& chest = figure.Chest().Paint(kSteel).Torus({0, 0.16f, 0}, kUp, 0.14f, 0.045f, 10, 4);
    chest.Mirrored(0, [&] {
        chest.Paint(trim).Capsule({0.1f, -0.26f, -0.22f}, {0.1f, 0.02f, -0.22f}, 0.1f, 7);
        chest.Paint(kCoal).Cone({0.1f, -0.44f, -0.22f}, {0.1f, -0.24f, -0.22f}, 0.075f, 6);
    });
    chest.Flat().Paint(kDenim).Box({0, -0.06f, 0.13f}, {0.16f, 0.12f, 0.05f});
}

void QueenVee(Figure& figure) {
    const Color hair = Color::Hex(0x35194F);
    figure.Wear({.shorts = hair, .shoes = kGold});
    AddGirlsFace(figure, Color::Hex(0xFF7FBF));
    AddHair(figure, hair);
    AddSkirt(figure, kGold);
    MeshBuilder& head = figure.Head().Paint(hair).Ellipsoid({0, -0.1f, -0.16f}, {0.33f, 0.33f, 0.22f}, 10);
    head.Mirrored(0, [&] {
        AddLock(head, {{0.24f, 0.12f, 0.02f}, {0.3f, -0.16f, -0.04f}, {0.3f, -0.36f, -0.14f}, {0.44f, -0.34f, -0.24f}},
                0.1f);
    });
    figure.Chest().Paint(kChalk).Torus({0, 0.13f, 0}, kUp, 0.12f, 0.05f, 8, 4);

    MeshBuilder& crown = TiltedHat(figure, 6).Paint(kGold).Taper({0, 0.25f, 0}, {0, 0.39f, 0}, 0.18f, 0.22f, 12);
    for (int point = 0; point < 6; ++point) {
        // One point every 60 degrees, beginning in front. The tips lie farther out than the roots,
        // 0.26 against 0.16, so the crown splays.
        const Vec3 out = Euler(0, 60 * float(point), 0) * kForward;
        crown.Cone(out * 0.16f + kUp * 0.38f, out * 0.26f + kUp * 0.6f, 0.07f, 4);
    }
    crown.Paint(Color::Hex(0x22D0E0)).Sphere({0, 0.33f, 0.2f}, 0.045f, 6);
}

void Coach(Figure& figure) {
    figure.Wear({.shorts = Color::Hex(0x7A5A3A), .shoes = kCoal});
    AddEyes(figure);
    AddMoustache(figure, kChalk);
    for (const float side : {-1.0f, 1.0f})
        figure.OnFace(side * 20, 3, [](MeshBuilder& rim) {
            rim.Paint(kGold).Torus({0, 0, 0.012f}, kForward, 0.097f, 0.013f, 10, 3);
        });
    MeshBuilder& head = figure.Head().Paint(kChalk);
    head.Mirrored(0, [&] { AddLock(head, {{0.27f, 0.05f, 0.04f}, {0.24f, 0.04f, -0.16f}, {0, 0.02f, -0.3f}}, 0.08f); });
    AddBow(figure.Chest().Paint(kScarlet), {0, 0.08f, 0.135f}, 0.11f);

    MeshBuilder& hat = TiltedHat(figure, 10).Paint(kCoal).Taper({0, 0.14f, 0}, {0, 0.33f, 0}, 0.265f, 0.24f, 12);
    // Turned by 45 degrees, the board has a corner in front, and its sides run where |x| + |z| is
    // 0.48. The cord's second point, with 0.27 + 0.22 = 0.49, is just past that edge, so the cord
    // can hang down there.
    hat.Flat().Box({0, 0.34f, 0}, {0.68f, 0.04f, 0.68f}, Euler(0, 45, 0));
    hat.Smooth().Paint(kGold).Tube({{0, 0.37f, 0}, {0.27f, 0.37f, 0.22f}, {0.28f, 0.24f, 0.23f}}, 0.014f, 4);
    hat.Cone({0.28f, 0.1f, 0.23f}, {0.28f, 0.28f, 0.23f}, 0.045f, 5);
}

// A look needs a row here to be found. The ids are not all the functions' names: "crank" is
// CaptainCrank and "vee" is QueenVee.
constexpr std::pair<std::string_view, Look> kLooks[] = {
    {"ollie", Ollie}, {"dash", Dash},   {"sprout", Sprout}, {"poppy", Poppy}, {"sunny", Sunny},        {"woody", Woody},
    {"dusty", Dusty}, {"spike", Spike}, {"roxy", Roxy},     {"shade", Shade}, {"crank", CaptainCrank}, {"bjorn", Bjorn},
    {"wisp", Wisp},   {"orbit", Orbit}, {"vee", QueenVee},  {"coach", Coach},
};

}  // namespace

// The match is exact, so capitals count.
Look FindLook(std::string_view id) {
    for (const auto& [name, look] : kLooks)
        if (name == id) return look;
    return nullptr;
}

}  // namespace fw::content::rider
