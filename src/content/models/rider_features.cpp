/*
 * Adds faces, hair and clothes to a place on a Figure, or to a builder that the caller has already
 * placed. Figure's Head, Chest and Hips undo just one transform before they set up the next place,
 * so each function here pops what it pushes. With one Push left open, the next place would be
 * measured from the previous one.
 */
#include "content/models/rider_features.h"

namespace fw::content::rider {
namespace {

constexpr Vec2 kEyeAngles{20, 3};  // degrees right and up
constexpr float kLineRadius = 0.013f;

}  // namespace

void AddEye(Figure& figure, float side) {
    figure.OnFace(side * kEyeAngles.x, kEyeAngles.y, [&](MeshBuilder& eye) {
        // The quarter turn points a dome's y out of the face, so {0.076, 0.04, 0.092} is half the
        // width, the depth and half the height. The base is sunk 12 mm because the head curves
        // away from it.
        eye.Push({0, 0, -0.012f}, Euler(90, 0, 0)).Paint(kChalk).Dome({}, {0.076f, 0.04f, 0.092f}, 10).Pop();
        eye.Push({-side * 0.014f, -0.004f, 0.016f}, Euler(90, 0, 0)).Paint(kInk);
        eye.Dome({}, {0.04f, 0.02f, 0.05f}, 8).Pop();
        // Only the 0.014 follows `side`: the pupils turn towards the nose, but both glints sit on
        // the same side of their pupil.
        eye.Paint(kChalk).Disc({-side * 0.014f + 0.013f, 0.016f, 0.036f}, kForward, 0.012f, 5);
    });
}

void AddEyes(Figure& figure) {
    for (const float side : {-1.0f, 1.0f}) AddEye(figure, side);
}

void AddBrows(Figure& figure, Color color, float slant) {
    for (const float side : {-1.0f, 1.0f})
        figure.FaceLine(color, 0.019f, {{side * 8, 24 - slant}, {side * 21, 26}, {side * 34, 23 + slant / 2}});
}

void AddSmile(Figure& figure) {
    figure.FaceLine(kInk, kLineRadius, {{-19, -22}, {-11, -29}, {0, -31}, {11, -29}, {19, -22}});
}

void AddSmirk(Figure& figure) {
    figure.FaceLine(kInk, kLineRadius, {{-11, -28}, {2, -30}, {14, -27}, {23, -20}});
}

void AddGrin(Figure& figure) {
    figure.OnFace(0, -24, [](MeshBuilder& mouth) {
        // Turned upside down, the dome has its straight edge on top. Local z is reversed too, so
        // -0.006 brings the teeth forward: they reach 18 mm out, the mouth only 10.
        mouth.Push({0, 0, -0.016f}, Euler(180, 0, 0)).Paint(Color::Hex(0x4A1420));
        mouth.Dome({}, {0.105f, 0.085f, 0.026f}, 10);
        mouth.Paint(kChalk).Dome({0, -0.002f, -0.006f}, {0.092f, 0.034f, 0.028f}, 8).Pop();
    });
}

void AddGirlsFace(Figure& figure, Color cheeks) {
    AddEyes(figure);
    AddSmile(figure);
    for (const float side : {-1.0f, 1.0f}) {
        figure.FaceLine(kInk, kLineRadius, {{side * 12, 19}, {side * 22, 21}, {side * 32, 15}, {side * 43, 19}});
        figure.OnFace(side * 40, -18, [&](MeshBuilder& cheek) {
            cheek.Paint(cheeks).Disc({0, 0, 0.002f}, kForward, 0.04f, 8);
        });
    }
}

void AddMoustache(Figure& figure, Color color) {
    MeshBuilder& head = figure.Head().Paint(color);
    head.Mirrored(0, [&] {
        AddLock(head, {{0, -0.085f, 0.285f}, {0.11f, -0.125f, 0.265f}, {0.24f, -0.06f, 0.23f}}, 0.046f);
    });
}

void AddBeard(Figure& figure, Color color, float length) {
    figure.Head().Paint(color).Push({0, -0.09f, 0.05f}, Euler(158, 0, 0)).Dome({}, {0.3f, length, 0.255f}, 14).Pop();
}

void AddHair(Figure& figure, Color color) {
    // The turn lifts the front rim to y = 0.20 and lowers the back one to -0.18, which leaves the
    // face free.
    figure.Head().Paint(color).Push({0, 0.01f, -0.01f}, Euler(-36, 0, 0)).Dome({}, Vec3{0.322f}, 18).Pop();
}

// The radius follows a sine: 59% of `thickness` at the root, all of it about 38% along, 6% at the
// tip. The curve needs at least two points, as `along` divides by its size less one.
void AddLock(MeshBuilder& head, const std::vector<Vec3>& through, float thickness) {
    const std::vector<Vec3> curve = SmoothPath(through, 2);
    std::vector<TubePoint> lock;
    for (const Vec3& point : curve) {
        const float along = float(lock.size()) / float(curve.size() - 1);
        lock.push_back({point, thickness * std::sin(Lerp(0.2f, 0.98f, along) * kPi)});
    }
    head.Tube(lock, 6);
}

void AddHeadband(Figure& figure, Color color) {
    MeshBuilder& head = figure.Head().Paint(color);
    head.Push({}, Euler(-10, 0, 0)).Lathe({}, {{0.27f, 0.075f}, {0.3f, 0.085f}, {0.265f, 0.175f}, {0.22f, 0.18f}}, 14);
    head.Sphere({0, 0.12f, -0.3f}, 0.055f, 6);
    AddLock(head, {{0, 0.12f, -0.3f}, {0.06f, 0.22f, -0.48f}, {0.1f, 0.19f, -0.72f}}, 0.045f);
    AddLock(head, {{0, 0.12f, -0.3f}, {-0.06f, 0.07f, -0.46f}, {-0.1f, 0.08f, -0.66f}}, 0.045f);
    head.Pop();
}

// Each cone's tip passes the middle by a quarter of `size`, so the halves overlap as a knot.
void AddBow(MeshBuilder& mesh, Vec3 center, float size) {
    mesh.Push(center, {}, {1, 1, 0.6f});
    mesh.Mirrored(0, [&] { mesh.Cone({size, 0, 0}, {-size / 4, 0, 0}, size * 0.62f, 6); }).Pop();
}

void AddSkirt(Figure& figure, Color color) {
    figure.Hips().Paint(color).Lathe({}, {{0, -0.08f}, {0.3f, -0.15f}, {0.22f, 0.03f}, {0.125f, 0.15f}}, 10);
}

void AddNeckerchief(Figure& figure, Color color) {
    MeshBuilder& chest = figure.Chest().Paint(color).Torus({0, 0.135f, 0}, kUp, 0.105f, 0.045f, 8, 4);
    chest.Flat().Extrude({{-0.13f, 0.13f}, {0.13f, 0.13f}, {0, -0.08f}}, 0.08f, 0.155f);
}

void AddBelt(Figure& figure, Color strap, Color buckle) {
    MeshBuilder& hips = figure.Hips().Paint(strap).Push({}, {}, {1.12f, 1, 0.92f});
    hips.Cylinder({0, 0.08f, 0}, {0, 0.16f, 0}, 0.14f, 10).Pop();
    hips.Flat().Paint(buckle).Box({0, 0.12f, 0.125f}, {0.1f, 0.09f, 0.03f});
}

}  // namespace fw::content::rider
