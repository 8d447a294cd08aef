/*
 * Builds the shapes on top of the face, grid and polygon primitives. Many are special cases of
 * another: a box is a bevelled box without bevel, cylinders, cones and capsules are tubes, spheres
 * and domes are lathed profiles, and an extrusion is a short sweep. Flat-sided shapes hand over
 * faces; round ones fill a grid whose last column repeats the first. Side counts are scaled by
 * Detailed in the function that builds the ring, so its callers must pass on the number they were
 * given. Corner and row order decides which way a surface faces.
 */
#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"

namespace fw {
namespace {

using Face = std::array<Vec3, 3>;

/// The direction of a ring's corner; the last one repeats the first exactly.
Vec2 RingDirection(int corner, int sides) {
    // With 4 sides, corner 4 has the same angle as corner 0 to the last bit, so a ring closes
    // without a gap.
    const float angle = 2 * kPi * float(corner % sides) / float(sides);
    return {std::cos(angle), std::sin(angle)};
}

/// Looks along the direction, also when that is straight up or down.
Quat Facing(Vec3 direction) {
    return LookRotation(direction, std::abs(Normalized(direction).y) > 0.999f ? kForward : kUp);
}

std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - a.y * b.x;
    }
    // Twice the signed area, positive when the outline runs anticlockwise with y upwards: (0, 0),
    // (1, 0), (1, 1) gives 1 and is reversed.
    if (area > 0) std::ranges::reverse(outline);
    return outline;
}

/// Halves the bend at each inner point of a line.
template <class Point>
auto TangentAt(const std::vector<Point>& line, size_t i) {
    // Unit directions keep a long neighbour from outweighing a short one. At either end one
    // difference is zero, so the single neighbouring piece decides.
    return Normalized(Normalized(line[i] - line[i > 0 ? i - 1 : i]) +
                      Normalized(line[std::min(i + 1, line.size() - 1)] - line[i]));
}

/// The profile of a unit sphere from one latitude to another.
std::vector<Vec2> Meridian(float fromAngle, float toAngle, int steps) {
    std::vector<Vec2> profile;
    // The cosine of 90 degrees comes out as a tiny number; making it 0 lets the points of a pole
    // coincide, which AddIndices and Lathe test for.
    for (const Vec3& point : ArcPath({}, 1, fromAngle, toAngle, steps))
        profile.emplace_back(point.x < 1e-4f ? 0 : point.x, point.y);
    return profile;
}

std::vector<Face> Icosahedron() {
    // Ten corners zigzag between an upper and a lower ring. Each of the five turns below adds a
    // top face, two in the belt and a bottom one, 20 in all.
    const auto ring = [](int corner) {
        const Vec2 around = RingDirection(corner, 10);
        return Normalized(Vec3(around.x, corner % 2 == 0 ? 0.5f : -0.5f, around.y));
    };
    std::vector<Face> faces;
    for (int i = 0; i < 10; i += 2) {
        faces.push_back({ring(i), kUp, ring(i + 2)});
        faces.push_back({ring(i + 1), ring(i), ring(i + 2)});
        faces.push_back({ring(i + 1), ring(i + 2), ring(i + 3)});
        faces.push_back({-kUp, ring(i + 1), ring(i + 3)});
    }
    return faces;
}

std::vector<Face> Subdivided(const std::vector<Face>& faces) {
    std::vector<Face> finer;
    for (const auto& [a, b, c] : faces) {
        // Midpoints are pushed out to the unit sphere. Adding in either order gives the same
        // float, so two faces that share an edge get identical midpoints, as Lump needs.
        const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
        finer.insert(finer.end(), {{a, ab, ca}, {ab, b, bc}, {ca, bc, c}, {ab, bc, ca}});
    }
    return finer;
}

}  // namespace

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    AddFace({a, b, c});
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    AddFace({a, b, c, d});
    return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size) {
    const Vec3 right = kRight * size.x / 2.0f, up = kUp * size.y / 2.0f;
    return Quad(center - right - up, center - right + up, center + right + up, center + right - up);
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, Vec3 normal, float radius, int sides) {
    sides = Detailed(sides);
    const Quat facing = Facing(normal);
    std::vector<Vertex> corners;
    for (int i = 0; i < sides; ++i) {
        // Counting from +x towards +y runs clockwise for someone who faces the disc and sees its
        // local x mirrored; u is flipped for the same reason.
        const Vec2 around = RingDirection(i, sides);
        corners.push_back(
            {.position = center + facing * Vec3(around * radius, 0), .uv = Vec2(-around.x, around.y) / 2.0f + 0.5f});
    }
    AddFace(corners);
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Quat rotation) {
    return BevelledBox(center, size, 0, rotation);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel, Quat rotation) {
    // A bevel larger than half a side is cut at the centre. For size 2 and bevel 0.25, outer is 1
    // and inner 0.75.
    const Vec3 outer = size / 2.0f, inner = glm::max(outer - bevel, 0.0f);
    // The point of the face across `axis` that is nearest to the box's corner with these signs.
    const auto point = [&](int axis, Vec3 signs) {
        Vec3 at = inner;
        at[axis] = outer[axis];
        return at * signs;
    };

    Push(center, rotation);
    // One turn for each upright side, starting with the one that faces -z. `2 - axis` is the axis
    // of the next side, as the two alternate between z and x.
    for (const auto& [axis, yaw] : {std::pair{2, 0.0f}, {0, 90.0f}, {2, 180.0f}, {0, 270.0f}}) {
        const Quat turn = Euler(0, yaw, 0);
        const auto signs = [&](float x, float y) { return glm::round(turn * Vec3(x, y, -1)); };
        const auto side = [&, axis = axis](float x, float y) { return point(axis, signs(x, y)); };
        const auto next = [&, axis = axis](float y) { return point(2 - axis, signs(1, y)); };
        const auto lid = [&](float x, float y) { return point(1, signs(x, y)); };
        Quad(side(-1, -1), side(-1, 1), side(1, 1), side(1, -1));
        if (bevel <= 0) continue;
        Quad(side(1, -1), side(1, 1), next(1), next(-1));
        Quad(side(-1, 1), lid(-1, 1), lid(1, 1), side(1, 1)).Triangle(side(1, 1), lid(1, 1), next(1));
        Quad(lid(-1, -1), side(-1, -1), side(1, -1), lid(1, -1)).Triangle(lid(1, -1), side(1, -1), next(-1));
    }
    for (float y : {1.0f, -1.0f})
        Quad(point(1, {-1, y, -y}), point(1, {-1, y, y}), point(1, {1, y, y}), point(1, {1, y, -y}));
    return Pop();
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, Vec2 section) {
    return Box((from + to) / 2.0f, Vec3(section, Distance(from, to)), Facing(to - from));
}

MeshBuilder& MeshBuilder::Wedge(Vec3 center, Vec3 size, Quat rotation) {
    return Push(center, rotation, size / 2.0f).Extrude({{-1, -1}, {1, 1}, {1, -1}}, -1, 1).Pop();
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, float radius, int sides) {
    return Ellipsoid(center, Vec3{radius}, sides);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    // Half a turn takes half as many steps: at full detail 12 sides give 6 steps of 30 degrees,
    // matching the spacing around. `sides` goes on unscaled, as Lathe applies Detailed itself.
    return Push(center, {}, radii).Lathe({}, Meridian(-90, 90, std::max(2, (Detailed(sides) + 1) / 2)), sides).Pop();
}

MeshBuilder& MeshBuilder::Dome(Vec3 center, Vec3 radii, int sides) {
    Push(center, {}, radii).Lathe({}, Meridian(0, 90, std::max(2, (Detailed(sides) + 2) / 4)), sides);
    // A profile that runs outwards from the axis faces down, which closes the underside.
    return Lathe({}, {{0, 0}, {1, 0}}, sides).Pop();
}

MeshBuilder& MeshBuilder::Lump(Vec3 center, Vec3 radii, float roughness, Random& random, int subdivisions) {
    std::vector<Face> faces = Icosahedron();
    for (int i = 0; i < subdivisions; ++i) faces = Subdivided(faces);

    // Remembers one reach for each corner direction, so that neighbouring faces move a shared
    // corner alike and no crack opens.
    std::map<std::array<float, 3>, float> reaches;
    const auto place = [&](Vec3 direction) {
        const auto [reach, isNew] = reaches.try_emplace({direction.x, direction.y, direction.z});
        if (isNew) reach->second = 1 + random.Real(-roughness, roughness);
        return center + direction * radii * reach->second;
    };
    for (const auto& [a, b, c] : faces) AddFace({place(a), place(b), place(c)});
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides, Cap cap) {
    return Taper(from, to, radius, radius, sides, cap);
}

MeshBuilder& MeshBuilder::Taper(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Cap cap) {
    return Tube({TubePoint{from, fromRadius}, TubePoint{to, toRadius}}, sides, cap);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, Vec3 tip, float radius, int sides) {
    // Tube gives an end of radius 0 no flat cap, and the triangles that collapse at the tip are
    // dropped.
    return Taper(base, tip, radius, 0, sides);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float radius, int sides) {
    return Cylinder(from, to, radius, sides, Cap::Round);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float radius, int sides, Cap cap) {
    std::vector<TubePoint> points;
    points.reserve(path.size());
    for (const Vec3& position : path) points.push_back({position, radius});
    return Tube(points, sides, cap);
}

MeshBuilder& MeshBuilder::Tube(const std::vector<TubePoint>& path, int wantedSides, Cap cap) {
    const int sides = Detailed(wantedSides);
    if (path.size() < 2) return *this;
    std::vector<Vec3> line;
    line.reserve(path.size());
    for (const TubePoint& point : path) line.push_back(point.position);

    Grid grid{sides + 1};
    Quat frame = Facing(TangentAt(line, 0));
    // `lean` is the normal's share outwards and along the tube.
    const auto addRing = [&](Vec3 center, float radius, Vec2 lean, float v) {
        for (int i = 0; i <= sides; ++i) {
            // Counting backwards makes the grid face outwards, since its rows advance along the
            // frame's forward.
            const Vec2 around = RingDirection(i, sides) * Vec2(1, -1);
            grid.points.push_back({center + frame * Vec3(around * radius, 0),
                                   frame * Vec3(around * lean.x, lean.y),
                                   {},
                                   {float(i) / float(sides), v}});
        }
    };
    const auto addCap = [&](const TubePoint& end, float way) {
        const float v = way > 0 ? 1 : 0;
        const int steps = std::max(2, sides / 4);
        if (cap == Cap::Round) {
            for (const Vec2& lean : way > 0 ? Meridian(0, 90, steps) : Meridian(-90, 0, steps))
                if (std::abs(lean.y) > 1e-4f)
                    addRing(end.position + frame * kForward * lean.y * end.radius, lean.x * end.radius, lean, v);
        } else if (cap == Cap::Flat && end.radius > 0) {
            // A negative `way` mirrors the disc so that it looks backwards from the tube's start.
            // Disc scales `wantedSides` itself.
            Push(end.position, frame, {1, 1, way}).Disc({}, kForward, end.radius, wantedSides).Pop();
        }
    };

    // Rounded caps add rows to the same grid, so the first must come before the body's rows and
    // the second after them.
    addCap(path.front(), -1);
    for (size_t i = 0; i < path.size(); ++i) {
        // Carrying the frame along, rather than making it anew, keeps the tube from twisting.
        frame = FromToRotation(frame * kForward, TangentAt(line, i)) * frame;
        const TubePoint &before = path[i > 0 ? i - 1 : i], &after = path[std::min(i + 1, path.size() - 1)];
        // The side of a cone tilts its normal forward: length 4 and radius 3 shrinking to 0 give
        // (4, 3) / 5 = (0.8, 0.6).
        const Vec2 lean = Normalized(Vec2(Distance(before.position, after.position), before.radius - after.radius));
        addRing(path[i].position, path[i].radius, lean, float(i) / float(path.size() - 1));
    }
    addCap(path.back(), 1);
    AddGrid(grid);
    return *this;
}

MeshBuilder& MeshBuilder::Torus(Vec3 center, Vec3 axis, float radius, float tubeRadius, int segments, int sides) {
    segments = Detailed(segments);
    sides = Detailed(sides);
    Grid grid{segments + 1};
    for (int row = 0; row <= sides; ++row) {
        const Vec2 section = RingDirection(row, sides);
        for (int column = 0; column <= segments; ++column) {
            const Vec2 around = RingDirection(column, segments);
            const Vec3 outwards{around.x, 0, around.y};
            const Vec3 normal = outwards * section.x + kUp * section.y;
            grid.points.push_back(
                {outwards * radius + normal * tubeRadius, normal, {}, Vec2(column, row) / Vec2(segments, sides)});
        }
    }
    // The ring was laid out around the upright axis and is turned only here, so this must precede
    // AddGrid.
    Push(center, FromToRotation(kUp, axis));
    AddGrid(grid);
    return Pop();
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides) {
    sides = Detailed(sides);
    Grid grid{sides + 1};
    for (size_t row = 0; row < profile.size(); ++row) {
        const Vec2 tangent = TangentAt(profile, row);
        // A single chord leaves the end of a sphere's profile slightly tilted: with 6 steps its
        // tangent is (0.97, 0.26). Such a nearly level end gets a normal straight up or down,
        // while a steep tip, as on a slender cone, keeps its slant.
        const bool isRoundPole = profile[row].x == 0 && std::abs(tangent.x) > 0.85f;
        const Vec2 normal = isRoundPole ? Vec2(0, -Sign(tangent.x)) : Vec2(tangent.y, -tangent.x);
        for (int column = 0; column <= sides; ++column) {
            const Vec2 around = RingDirection(column, sides);
            const auto turned = [around](Vec2 v) { return Vec3(around.x * v.x, v.y, around.y * v.x); };
            grid.points.push_back(
                {base + turned(profile[row]), turned(normal), {}, Vec2(column, row) / Vec2(sides, profile.size() - 1)});
        }
    }
    AddGrid(grid);
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float front, float back) {
    // `front` and `back` may come in either order; the path runs towards +z so that the outline
    // keeps its x and y.
    const auto [nearZ, farZ] = std::minmax(front, back);
    return Sweep(outline, {{0, 0, nearZ}, {0, 0, farZ}});
}

MeshBuilder& MeshBuilder::Sweep(const std::vector<Vec2>& section, const std::vector<Vec3>& path) {
    if (section.size() < 3 || path.size() < 2) return *this;
    const std::vector<Vec2> outline = Clockwise(section);
    const size_t count = outline.size();

    Grid grid{int(count) + 1};
    for (size_t row = 0; row < path.size(); ++row) {
        // Made anew from the up vector at each point, unlike a tube's frame, so the section stays
        // upright along bends.
        const Quat frame = Facing(TangentAt(path, row));
        const auto place = [&](Vec2 point) { return path[row] + frame * Vec3(point, 0); };
        if (row == 0 || row + 1 == path.size()) AddPolygon(outline, place, row > 0);
        for (size_t i = 0; i <= count; ++i) {
            // Takes the middle of three corners, so the normal leans halfway between the two edges
            // that meet there. To the left of a clockwise way is outside.
            const Vec2 tangent = TangentAt(
                std::vector{outline[(i + count - 1) % count], outline[i % count], outline[(i + 1) % count]}, 1);
            grid.points.push_back({place(outline[i % count]),
                                   frame * Vec3(-tangent.y, tangent.x, 0),
                                   {},
                                   Vec2(i, row) / Vec2(count, path.size() - 1)});
        }
    }
    AddGrid(grid);
    return *this;
}

MeshBuilder& MeshBuilder::Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& point) {
    Grid grid{columns + 1};
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            grid.points.push_back({.position = point(uv.x, uv.y), .uv = uv});
        }
    }
    const auto at = [&](int column, int row) -> Vertex& {
        return grid.points[size_t(Clamp(row, 0, rows)) * size_t(grid.columns) + size_t(Clamp(column, 0, columns))];
    };
    // The way along v crossed with the way along u: +z and +x give +y. Clamping makes the
    // differences at the border one-sided, and their length does not matter because AddVertex
    // normalises.
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            at(column, row).normal = Cross(at(column, row + 1).position - at(column, row - 1).position,
                                           at(column + 1, row).position - at(column - 1, row).position);
    AddGrid(grid);
    return *this;
}

}  // namespace fw
