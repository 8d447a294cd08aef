#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace fw {

class Random;

/// A point of a tube's centre line.
struct TubePoint {
    Vec3 position;
    float radius = 0.05f;
};

enum class Cap { None, Flat, Round };

/// Makes a model out of simple shapes. Colour, shading, bone and transform hold for every shape that follows.
///
///     MeshBuilder tree;
///     tree.Paint(kBark).Cylinder({0, 0, 0}, {0, 1, 0}, 0.2f, 6);
///     tree.Paint(kLeaves).Cone({0, 1, 0}, {0, 4, 0}, 1.2f, 7);
///     node.Add<MeshRenderer>(tree.Build());
///
/// Triangles are what a frame costs: use the fewest sides that read well at the distance the model is seen from.
class MeshBuilder {
public:
    MeshBuilder& Paint(Color value);
    /// Every face has its own normal. This is how a builder starts.
    MeshBuilder& Flat();
    /// Round shapes are shaded as round.
    MeshBuilder& Smooth();
    /// Varies the brightness of each flat face by up to `amount` (0.05 is a hint), which livens up foliage and rock.
    MeshBuilder& Speckle(float amount);
    /// Scales the number of sides of round shapes, so that one description gives a fine and a coarse model.
    MeshBuilder& Detail(float factor);
    /// Makes the mesh a rigged body, and binds what follows to this bone.
    MeshBuilder& Bone(int index);

    /// Places what follows, within the present transform, until the matching Pop. A negative scale mirrors.
    MeshBuilder& Push(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});
    MeshBuilder& Pop();
    /// Runs `shapes` twice: as it is, and with the given axis (0 x, 1 y, 2 z) mirrored.
    MeshBuilder& Mirrored(int axis, const std::function<void()>& shapes);

    /// Corners run clockwise, seen from the front. A quad's texture starts at `a` and has `b` at its top left.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// An upright rectangle that faces -z, towards a camera that has not been turned, with the whole texture on it.
    MeshBuilder& Panel(Vec3 center, Vec2 size);
    MeshBuilder& Disc(Vec3 center, Vec3 normal, float radius, int sides = 12);

    MeshBuilder& Box(Vec3 center, Vec3 size, Quat rotation = {});
    /// A box with its edges cut off, `bevel` metres deep.
    MeshBuilder& BevelledBox(Vec3 center, Vec3 size, float bevel, Quat rotation = {});
    /// A box from one point to another. The section's y is the side nearest to up.
    MeshBuilder& Beam(Vec3 from, Vec3 to, Vec2 section);
    /// A ramp within the box: it rises from the floor at -x to the full height at +x.
    MeshBuilder& Wedge(Vec3 center, Vec3 size, Quat rotation = {});

    MeshBuilder& Sphere(Vec3 center, float radius, int sides = 12);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 12);
    /// The upper half of an ellipsoid, closed underneath.
    MeshBuilder& Dome(Vec3 center, Vec3 radii, int sides = 12);
    /// A lump for rocks, bushes and tree tops: 20 faces, times four for each subdivision, with each corner moved in
    /// or out by up to `roughness` of the radius.
    MeshBuilder& Lump(Vec3 center, Vec3 radii, float roughness, Random& random, int subdivisions = 0);

    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, int sides = 8, Cap cap = Cap::Flat);
    MeshBuilder& Taper(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 8, Cap cap = Cap::Flat);
    MeshBuilder& Cone(Vec3 base, Vec3 tip, float radius, int sides = 8);
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius, int sides = 8);
    /// A tube of one radius through the points. See SmoothPath and ArcPath.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, int sides = 6, Cap cap = Cap::Flat);
    MeshBuilder& Tube(const std::vector<TubePoint>& path, int sides = 6, Cap cap = Cap::Flat);
    /// A ring around `axis`; `radius` reaches the middle of its tube.
    MeshBuilder& Torus(Vec3 center, Vec3 axis, float radius, float tubeRadius, int segments = 16, int sides = 6);

    /// Turns a profile of (radius, height) about the upright through `base`. It runs from bottom to top on the
    /// outside, and a radius of 0 closes an end.
    MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 12);
    /// A slab with this outline in x and y, which may be concave and run either way, from z = `front` to `back`.
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float front, float back);
    /// Carries a closed section (x to the right of the way, y up) along a path: rails, kerbs, bridges.
    MeshBuilder& Sweep(const std::vector<Vec2>& section, const std::vector<Vec3>& path);
    /// A sheet of `columns` by `rows` quads. It faces up when `point` has u along +x and v along +z, both in 0..1.
    MeshBuilder& Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& point);
    /// Another mesh, its colours multiplied by the present one.
    MeshBuilder& Add(const Mesh& other);

    /// Where the next shape's vertices will begin, for use with Edit.
    size_t Mark() const { return mesh.vertices.size(); }
    /// Changes the vertices added since the mark: gradients, bends, bone weights by position.
    MeshBuilder& Edit(size_t mark, const std::function<void(Vertex&)>& edit);
    MeshBuilder& Weigh(size_t mark, const std::function<BoneWeight(Vec3 position)>& weigh);

    const Mesh& Current() const { return mesh; }
    MeshPtr Build() const { return Share(mesh); }

private:
    /// Points in rows, with the normals that they have when shaded smoothly.
    struct Grid {
        int columns = 0;
        std::vector<Vertex> points;
    };

    void AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color32 shade);
    void AddFace(std::span<const Vertex> corners);
    void AddFace(std::initializer_list<Vec3> corners);
    void AddIndices(size_t a, size_t b, size_t c);
    void AddGrid(const Grid& grid);
    void AddPolygon(const std::vector<Vec2>& clockwise, const std::function<Vec3(Vec2)>& place, bool reversed);
    Color32 NextFaceColor();
    int Detailed(int sides) const;

    Mesh mesh;
    std::vector<Mat4> transforms{Mat4{1}};
    Color color;
    bool smooth = false;
    float speckle = 0;
    float detail = 1;
    int bone = -1;
};

/// A curve through the points, with `steps` pieces between each two.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int steps = 4);
/// An arc in the x-y plane. Angles count from +x towards +y.
std::vector<Vec3> ArcPath(Vec3 center, float radius, float fromAngle, float toAngle, int steps = 8);
/// The outline of a star with a tip at the top, for Extrude.
std::vector<Vec2> StarOutline(int tips, float outerRadius, float innerRadius);

}  // namespace fw
