/*
 * Builds a strip of mesh along one edge of a terrain, its top following the ground and its bottom
 * offset by expandDown. BuildMesh walks the edge in even steps, adds a bottom and a top vertex at
 * each, then joins neighbouring pairs into quads. It also moves its own node to the corner, as the
 * vertices are relative to it.
 */
#include "game/ride/terrain_border.h"

#include "engine/physics/terrain.h"
#include "engine/platform/screen.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/node.h"

namespace fw {

MeshPtr TerrainBorder::BuildMesh(bool draw) {
    constexpr float kSinkMetres = 0.5f;
    constexpr Color kLineColor = Color::Hex(0xFFEB04);
    const Terrain* terrain = GetNode().GetInParents<Terrain>();
    if (!terrain || !terrain->data) throw std::runtime_error("TerrainBorder: there is no terrain above it");

    const Vec3 size = terrain->data->Size();
    // A terrain with 513 samples along a side has 512 cells, so a resolution of 2 gives 1024
    // segments. Zero or less counts as 1, which avoids dividing by zero below.
    const int segments = (terrain->data->Resolution() - 1) * std::max(resolution, 1);
    const Vec3 step = direction * size / float(segments);
    const Vec3 corner{size.x * startCorner.x, -kSinkMetres, size.z * startCorner.z};
    const Vec3 start = terrain->GetNode().Position() + corner + expandDown;
    GetNode().SetLocalPosition(corner);

    Mesh mesh;
    for (int i = 0; i <= segments; ++i) {
        const Vec3 along = step * float(i);
        // The node sits kSinkMetres below the terrain's origin, so adding that again puts the top
        // vertex at ground height.
        const Vec3 rise = kUp * (terrain->SampleHeight(start + along) + kSinkMetres);
        if (draw) DrawDebugLine(start + along, start + along + rise, kLineColor);
        mesh.vertices.push_back({along + expandDown});
        mesh.vertices.push_back({along + rise});
    }
    if (draw) return nullptr;

    // Bottom vertices have even indices and top ones odd, so k to k + 3 are the corners of one
    // quad. There is one more pair than segments, so the last quad still finds its far side.
    for (uint32_t k = 0; k < 2 * uint32_t(segments); k += 2) {
        if (inverseFace)
            mesh.indices.insert(mesh.indices.end(), {k + 2, k + 1, k, k + 3, k + 1, k + 2});
        else
            mesh.indices.insert(mesh.indices.end(), {k, k + 1, k + 2, k + 2, k + 1, k + 3});
    }
    // Needs the indices, since the normals follow from the triangles and their winding.
    mesh.RecalculateNormals();
    return Share(std::move(mesh));
}

void TerrainScript::OnStart() {
    GetScreen().Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    GetScreen().fullscreen = true;
}

}  // namespace fw
