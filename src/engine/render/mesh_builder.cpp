/*
 * Keeps a builder's current colour, bone and transform, and writes vertices and triangles under
 * them. Shapes arrive as faces, grids or polygons, and all three end in AddVertex, which applies
 * the top transform and the bone, and AddIndices, which settles the winding. Positions are
 * therefore stored already transformed, and the weights stay either empty or one per vertex. The
 * free functions at the end produce paths and outlines to feed the shapes.
 */
#include "engine/render/mesh_builder.h"

#include <numeric>

#include "engine/core/random.h"

namespace fw {
namespace {

/// Twice the area times the normal; it bears corners that coincide or are not quite in one plane.
Vec3 AreaNormal(std::span<const Vertex> corners) {
    Vec3 sum;
    const Vec3 origin = corners[0].position;
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        sum += Cross(corners[i].position - origin, corners[i + 1].position - origin);
    return sum;
}

// Zero stays zero, where glm::normalize would divide by zero; AddFace relies on this to spot a
// face without area.
Vec3 Direction(Vec3 v) {
    return v == Vec3{} ? v : glm::normalize(v);
}

/// Positive when the way from a over b to c bends to the right.
float RightTurn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

// The corner must bend right, and no other outline point may lie in or on the triangle. Points are
// compared by position, so a repeated corner does not block the cut.
bool IsEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    return RightTurn(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && RightTurn(a, b, p) >= 0 && RightTurn(b, c, p) >= 0 &&
                      RightTurn(c, a, p) >= 0;
           });
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color value) {
    color = value;
    return *this;
}

MeshBuilder& MeshBuilder::Flat() {
    smooth = false;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth() {
    smooth = true;
    return *this;
}

MeshBuilder& MeshBuilder::Speckle(float amount) {
    speckle = amount;
    return *this;
}

MeshBuilder& MeshBuilder::Detail(float factor) {
    detail = factor;
    return *this;
}

int MeshBuilder::Detailed(int sides) const {
    // At least 3 sides remain: with a factor of 0.25, 12 sides become 3 and so do 8.
    return std::max(3, RoundToInt(float(sides) * detail));
}

MeshBuilder& MeshBuilder::Bone(int index) {
    bone = index;
    // Vertices added before the first bone get default weights, which tie them to bone 0.
    mesh.weights.resize(mesh.vertices.size());
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Quat rotation, Vec3 scale) {
    transforms.push_back(transforms.back() * Compose(position, rotation, scale));
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    if (transforms.size() == 1) throw std::logic_error("MeshBuilder::Pop without a Push");
    transforms.pop_back();
    return *this;
}

// Colour, bone or other settings that `shapes` changes carry over into the mirrored run.
// AddIndices corrects the winding there.
MeshBuilder& MeshBuilder::Mirrored(int axis, const std::function<void()>& shapes) {
    shapes();
    Vec3 scale{1};
    scale[axis] = -1;
    Push({}, {}, scale);
    shapes();
    return Pop();
}

MeshBuilder& MeshBuilder::Add(const Mesh& other) {
    const size_t mark = Mark();
    mesh.Append(other, transforms.back(), color);
    // A mesh that brings its own weights keeps them; otherwise its vertices follow the present
    // bone.
    if (bone >= 0 && other.weights.empty())
        Weigh(mark, [this](Vec3) { return BoneWeight{uint8_t(bone), uint8_t(bone)}; });
    return *this;
}

MeshBuilder& MeshBuilder::Edit(size_t mark, const std::function<void(Vertex&)>& edit) {
    for (size_t i = mark; i < mesh.vertices.size(); ++i) edit(mesh.vertices[i]);
    return *this;
}

MeshBuilder& MeshBuilder::Weigh(size_t mark, const std::function<BoneWeight(Vec3)>& weigh) {
    mesh.weights.resize(mesh.vertices.size());
    for (size_t i = mark; i < mesh.vertices.size(); ++i) mesh.weights[i] = weigh(mesh.vertices[i].position);
    return *this;
}

void MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color32 shade) {
    const Mat4& transform = transforms.back();
    mesh.vertices.push_back(
        {Vec3(transform * Vec4(position, 1)), Direction(NormalTransform(transform) * normal), shade, uv});
    // Once any vertex has a weight, new ones need one too; without a present bone they go to bone
    // 0.
    if (bone < 0 && mesh.weights.empty()) return;
    const auto index = uint8_t(std::max(bone, 0));
    mesh.weights.resize(mesh.vertices.size(), {index, index});
}

void MeshBuilder::AddIndices(size_t a, size_t b, size_t c) {
    const auto coincide = [this](size_t i, size_t j) { return mesh.vertices[i].position == mesh.vertices[j].position; };
    // Rows that shrink to a pole or a tip give triangles with two corners in one place; these are
    // dropped, which needs exactly equal positions.
    if (coincide(a, b) || coincide(b, c) || coincide(c, a)) return;
    if (Mirrors(transforms.back())) std::swap(b, c);
    for (size_t index : {a, b, c}) mesh.indices.push_back(uint32_t(index));
}

void MeshBuilder::AddFace(std::span<const Vertex> corners) {
    const Vec3 normal = Direction(AreaNormal(corners));
    if (normal == Vec3{}) return;
    const Color32 shade = NextFaceColor();
    const size_t first = Mark();
    // A corner equal to the next is left out, so a quad with one doubled corner becomes a
    // triangle. The fan below suits convex faces: four corners give (0, 1, 2) and (0, 2, 3).
    for (size_t i = 0; i < corners.size(); ++i)
        if (corners[i].position != corners[(i + 1) % corners.size()].position)
            AddVertex(corners[i].position, normal, corners[i].uv, shade);
    for (size_t i = first + 1; i + 1 < Mark(); ++i) AddIndices(first, i, i + 1);
}

void MeshBuilder::AddFace(std::initializer_list<Vec3> corners) {
    constexpr Vec2 kUvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::vector<Vertex> face;
    for (const Vec3& corner : corners) face.push_back({.position = corner, .uv = kUvs[face.size() % 4]});
    AddFace(face);
}

void MeshBuilder::AddGrid(const Grid& grid) {
    const size_t first = Mark();
    const auto columns = size_t(grid.columns);
    // Smooth cells share vertices and normals; flat ones get their own from AddFace, which ignores
    // the grid's normals.
    if (smooth)
        for (const Vertex& point : grid.points) AddVertex(point.position, point.normal, point.uv, Pack(color));

    // Points lie row after row. With 3 columns and 6 points the cells are (0, 3, 4, 1) and (1, 4,
    // 5, 2); a = 2 ends its row and starts none.
    for (size_t a = 0; a + columns < grid.points.size(); ++a) {
        if ((a + 1) % columns == 0) continue;
        const size_t b = a + columns, c = b + 1, d = a + 1;
        if (smooth) {
            AddIndices(first + a, first + b, first + c);
            AddIndices(first + a, first + c, first + d);
        } else {
            AddFace(std::array{grid.points[a], grid.points[b], grid.points[c], grid.points[d]});
        }
    }
}

void MeshBuilder::AddPolygon(const std::vector<Vec2>& clockwise, const std::function<Vec3(Vec2)>& place,
                             bool reversed) {
    std::vector<Vertex> corners;
    corners.reserve(clockwise.size());
    for (const Vec2& point : clockwise) corners.push_back({.position = place(point), .uv = point});
    const Vec3 normal = Direction(AreaNormal(corners)) * (reversed ? -1.0f : 1.0f);
    const Color32 shade = NextFaceColor();
    const size_t first = Mark();
    for (const Vertex& corner : corners) AddVertex(corner.position, normal, corner.uv, shade);

    std::vector<size_t> left(clockwise.size());
    std::iota(left.begin(), left.end(), 0);
    // Cuts off one ear after another. `misses` counts the corners tried since the last cut, so an
    // outline without a further ear ends the loop after one round.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const size_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        ++misses;
        if (!IsEar(clockwise, clockwise[a], clockwise[b], clockwise[c])) continue;
        AddIndices(first + a, first + (reversed ? c : b), first + (reversed ? b : c));
        left.erase(left.begin() + ptrdiff_t(at));
        misses = 0;
    }
}

Color32 MeshBuilder::NextFaceColor() {
    // Seeding with the vertex count ties a face's shade to its place in the mesh rather than to
    // earlier random draws.
    return Pack(speckle > 0 ? color.Shaded(1 + Random(Mark()).Real(-speckle, speckle)) : color);
}

std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int steps) {
    if (points.size() < 3) return points;
    std::vector<Vec3> path;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3& from = points[i];
        const Vec3& to = points[i + 1];
        const Vec3 leaving = i > 0 ? (to - points[i - 1]) / 2.0f : to - from;
        const Vec3 arriving = i + 2 < points.size() ? (points[i + 2] - from) / 2.0f : to - from;
        // A cubic with these tangents at its ends. Each pair leaves out its second point, so 3
        // points with 4 steps give 2 * 4 + 1 = 9.
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            path.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t));
        }
    }
    path.push_back(points.back());
    return path;
}

std::vector<Vec3> ArcPath(Vec3 center, float radius, float fromAngle, float toAngle, int steps) {
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(fromAngle, toAngle, float(step) / float(steps)) * kDegToRad;
        path.push_back(center + Vec3(std::cos(angle), std::sin(angle), 0) * radius);
    }
    return path;
}

std::vector<Vec2> StarOutline(int tips, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * tips; ++i) {
        // Five tips give ten corners 36 degrees apart, clockwise from the top, the even ones on
        // the outer radius.
        const float angle = kPi * float(i) / float(tips);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

}  // namespace fw
