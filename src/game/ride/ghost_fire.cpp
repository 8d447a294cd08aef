/*
 * Plays a sprite sheet on a mesh by shifting its texture, and holds the mesh above a head node.
 * Both happen in the late update, ordered one after Stick's.
 */
#include "game/ride/ghost_fire.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

constexpr float kHeightAboveHead = 0.5f;  // m

}  // namespace

void GhostFire::OnCreate() {
    orgRotation = GetNode().EulerAngles();
    size = {1 / float(colCount), 1 / float(rowCount)};
    material = GetNode().Require<MeshRenderer>().material;
    if (material) material->textureScale = size;
}

int GhostFire::Order(Hook) const {
    return Stick::kOrder + 1;
}

void GhostFire::OnLateUpdate() {
    SetSpriteAnimation(colCount, rowCount, rowNumber, colNumber, totalCells, fps);
}

void GhostFire::SetSpriteAnimation(int columns, int /*rows*/, int firstRow, int firstColumn, int cells,
                                   int cellsPerSecond) {
    if (material && cells > 0 && columns > 0) {
        // At 10 cells per second and 1.25 s, 8 cells in 4 columns give cell 12 % 8 = 4, the first
        // column of the second row.
        const int cell = TruncateToInt(cellsPerSecond * Time::Now()) % cells;
        const int column = firstColumn + cell % columns, row = firstRow + cell / columns;
        material->textureOffset = {float(column) * size.x, 1 - size.y - float(row) * size.y};
    }
    // Written every frame, so a turning parent does not tilt the flame.
    GetNode().SetEulerAngles(orgRotation);
    if (ghostHead) GetNode().SetPosition(ghostHead->Position() + ghostHead->Up() * kHeightAboveHead + positionOffset);
}

}  // namespace fw
