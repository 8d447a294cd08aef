/*
 * Merges the mesh colliders under a search root into a single one on this node, and can then thin
 * the result. CombineMeshes comes first: it builds the mesh in the node's own space and switches
 * the sources off. MergeVertices and RemoveHiddenTrianglesFromInside work on whatever mesh the
 * collider then holds, and put a new mesh in its place. combinedGameOjects remembers the merged
 * nodes, so that ToggleMeshCollider can switch their colliders on again.
 */
#include "game/foundation/game_engine_mesh_collider_combine.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace fw {
namespace {

constexpr float kSamePlaceMetres = 1e-5f;
/// The tool works this far from the level, so that its rays meet only its own mesh.
constexpr Vec3 kWorkshopOffset{999, 999, 999};

constexpr float kRayMetres = 99;
// Lifts the start off the triangle, so that the ray does not hit the very face it leaves.
constexpr float kRayLiftMetres = 0.01f;
// Stops short of the corner, where neighbouring triangles meet.
constexpr float kTowardsCorner = 0.9f;
constexpr RayFilter kRayFilter{.layers = 0xFFFF, .hitBackFaces = true};

// Stands for "none found"; it lies well beyond the reach of a ray.
constexpr float kNoFaceMetres = 999;
constexpr float kFaceTieMetres = 0.001f;

}  // namespace

struct GameEngineMeshColliderCombine::Triangle {
    std::array<Vec3, 3> corners;

    Vec3 Center() const { return (corners[0] + corners[1] + corners[2]) / 3.0f; }
    Vec3 Normal() const { return Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0])); }
};

void GameEngineMeshColliderCombine::CombineMeshes() {
    auto* own = GetNode().Get<MeshCollider>();
    if (!own) {
        own = &GetNode().Add<MeshCollider>();
        if (material) own->SetMaterial(*material);
    }
    // A collider with the default material sets no filter, and colliders of every material are
    // merged.
    const bool hasMaterial = own->Material() != PhysicsMaterial{};
    std::vector<MeshCollider*> sources = FindEnabledMeshes(hasMaterial ? std::optional(own->Material()) : std::nullopt);
    // The search may return this node's own collider, and its earlier result must not be merged
    // into the new one.
    std::erase(sources, own);

    Mesh merged;
    const Mat4 worldToOwn = glm::inverse(GetNode().WorldMatrix());
    combinedGameOjects.clear();
    for (const MeshCollider* source : sources) {
        Node& node = source->GetNode();
        const bool isIgnored = checkIgnoreList(node);
        // An ignored node leaves an empty entry, so ToggleMeshCollider passes over it and its
        // collider stays on.
        combinedGameOjects.emplace_back(isIgnored ? nullptr : &node);
        // Goes from the source's space through the world into this node's space, so the merged
        // shape stays where the sources were.
        if (!isIgnored && source->GetMesh()) merged.Append(*source->GetMesh(), worldToOwn * node.WorldMatrix());
    }
    ToggleMeshCollider(false);
    own->SetMesh(Share(std::move(merged)));
}

void GameEngineMeshColliderCombine::MergeVertices() {
    auto* own = GetNode().Get<MeshCollider>();
    // The check for vertices also keeps the percentage below from dividing by zero.
    if (!own || !own->GetMesh() || own->GetMesh()->vertices.empty()) return;

    Mesh mesh = *own->GetMesh();
    const size_t before = mesh.vertices.size();
    MergeVertices(mesh, mergeVerticesThreshold);
    const size_t removed = before - mesh.vertices.size();
    LogInfo("Verts reduced from {} to {}\nRemoved {} Verts ({}%)", before, before - removed, removed,
            removed * 100 / before);
    own->SetMesh(Share(std::move(mesh)));
}

// Each vertex joins the first kept one within the threshold, so the order matters. With a
// threshold of 1, points at 0, 0.8 and 1.6 leave 0 and 1.6. Only positions are carried over, and
// the number of triangles stays the same.
void GameEngineMeshColliderCombine::MergeVertices(Mesh& mesh, float threshold) {
    Mesh welded;
    std::vector<uint32_t> standIns;  // by old index
    for (const Vertex& vertex : mesh.vertices) {
        const auto near = std::ranges::find_if(
            welded.vertices, [&](const Vertex& kept) { return Distance(kept.position, vertex.position) <= threshold; });
        // When nothing is near, this is the index that the vertex gets from the push_back below,
        // so it has to be taken first.
        standIns.push_back(uint32_t(near - welded.vertices.begin()));
        if (near == welded.vertices.end()) welded.vertices.push_back({.position = vertex.position});
    }
    for (const uint32_t index : mesh.indices) welded.indices.push_back(standIns.at(index));
    welded.RecalculateNormals();
    mesh = std::move(welded);
}

bool GameEngineMeshColliderCombine::RemoveHiddenTrianglesFromInside() {
    auto* own = GetNode().Get<MeshCollider>();
    const MeshPtr whole = own ? own->GetMesh() : nullptr;
    if (!whole || whole->vertices.empty()) return false;

    // Kept in local terms and put back as it was, so that the trip leaves no rounding error
    // behind.
    const Vec3 home = GetNode().LocalPosition();
    GetNode().SetPosition(GetNode().Position() + kWorkshopOffset);
    // Only the index list is thinned, and vertices that no triangle uses any more remain. The
    // collider keeps the whole mesh until the loop ends, because ray hits are looked up in it by
    // triangle index.
    Mesh visible{.vertices = whole->vertices};
    for (int triangle = 0; triangle < whole->TriangleCount(); ++triangle)
        if (!IsEnclosed(*whole, triangle))
            std::copy_n(whole->indices.begin() + 3 * triangle, 3, std::back_inserter(visible.indices));
    GetNode().SetLocalPosition(home);

    visible.RecalculateNormals();
    const int remaining = visible.TriangleCount();
    own->SetMesh(Share(std::move(visible)));
    LogInfo("Triangles reduced from {} to {}", whole->TriangleCount(), remaining);
    return remaining != whole->TriangleCount();
}

// Sends rays along the normal from near each corner and from the centre. The triangle is enclosed
// only if all four first meet the back of a face; one miss or one front face keeps it.
bool GameEngineMeshColliderCombine::IsEnclosed(const Mesh& mesh, int index) const {
    const Triangle triangle = WorldTriangle(mesh, index);
    const Vec3 center = triangle.Center();
    const Vec3 normal = triangle.Normal();
    if (normal == Vec3{}) return false;  // welding leaves triangles without an area

    const auto seesBackFace = [&](Vec3 towards) {
        const Vec3 start = Lerp(center, towards, kTowardsCorner) + normal * kRayLiftMetres;
        const std::optional<RayHit> hit = Physics().Raycast(start, normal, kRayMetres, kRayFilter);
        return hit && IsBackFace(start, mesh, *hit);
    };
    return std::ranges::all_of(triangle.corners, seesBackFace) && seesBackFace(center);
}

GameEngineMeshColliderCombine::Triangle GameEngineMeshColliderCombine::WorldTriangle(const Mesh& mesh,
                                                                                     int index) const {
    const auto corner = [&](int number) {
        return GetNode().ToWorld(mesh.vertices.at(mesh.indices.at(3 * size_t(index) + size_t(number))).position);
    };
    return {{corner(0), corner(1), corner(2)}};
}

void GameEngineMeshColliderCombine::ToggleMeshCollider(bool enabled) {
    for (const Handle<Node>& node : combinedGameOjects)
        if (auto* collider = node ? node->Get<MeshCollider>() : nullptr) collider->SetEnabled(enabled);
}

std::vector<MeshCollider*> GameEngineMeshColliderCombine::FindEnabledMeshes(
    const std::optional<PhysicsMaterial>& onlyOfThisMaterial) const {
    std::vector<MeshCollider*> found = (searchRoot ? *searchRoot : GetNode()).GetAllInChildren<MeshCollider>();
    // With a material given, convex colliders drop out too; without one, both tests are skipped.
    if (onlyOfThisMaterial)
        std::erase_if(found, [&](const MeshCollider* collider) {
            return collider->Material() != *onlyOfThisMaterial || collider->IsConvex();
        });
    return found;
}

bool GameEngineMeshColliderCombine::checkIgnoreList(const Node& go) const {
    return std::ranges::any_of(IgnoreMeshColliders, [&](const Handle<MeshCollider>& ignored) {
        // Compares offsets from the parents: a node is ignored when its local position matches
        // that of a listed collider's node.
        return ignored && Distance(ignored->GetNode().LocalPosition(), go.LocalPosition()) < kSamePlaceMetres;
    });
}

bool GameEngineMeshColliderCombine::IsBackFace(Vec3 start, const Mesh& mesh, const RayHit& hit) const {
    // Hits on other colliders, or with an index outside the mesh, never count as back faces.
    const bool isOwnFace = hit.collider == GetNode().Get<MeshCollider>() && hit.triangleIndex >= 0 &&
                           hit.triangleIndex < mesh.TriangleCount();
    // A normal that points along the ray means that the ray leaves through the face from behind.
    return isOwnFace && Dot(WorldTriangle(mesh, hit.triangleIndex).Normal(), Normalized(hit.point - start)) > 0;
}

bool GameEngineMeshColliderCombine::IsBackFace(Vec3 start, const Mesh& mesh, std::span<const RayHit> hits) const {
    float nearestFront = kNoFaceMetres;
    float nearestBack = kNoFaceMetres;
    for (const RayHit& hit : hits) {
        float& nearest = IsBackFace(start, mesh, hit) ? nearestBack : nearestFront;
        nearest = std::min(nearest, Distance(start, hit.point));
    }
    // A tie goes to the back face: front at 5 and back at 5.0005 still count as back. Without hits
    // both distances are equal, hence the check for an empty list.
    return !hits.empty() && nearestFront >= nearestBack - kFaceTieMetres;
}

int GameEngineMeshColliderCombine::Contains(std::span<const PhysicsMaterial> list, const PhysicsMaterial& wanted) {
    const auto found = std::ranges::find(list, wanted);
    return found == list.end() ? -1 : int(found - list.begin());
}

}  // namespace fw
