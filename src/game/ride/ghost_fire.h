#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace fw {

/// The flame over a ghost's head. It plays a sprite sheet on the MeshRenderer of its node, whose material must be its
/// own.
class GhostFire : public Component {
public:
    int colCount = 4, rowCount = 4;    // of the sheet
    int rowNumber = 0, colNumber = 0;  // of the first cell, from the top left
    int totalCells = 4;
    int fps = 10;
    Handle<Node> ghostHead;
    Vec3 positionOffset;  // m

    /// Shows the cell that is due, and puts the flame on the head without turning it.
    void SetSpriteAnimation(int columns, int rows, int firstRow, int firstColumn, int cells, int cellsPerSecond);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    int Order(Hook) const override;

    MaterialPtr material;
    Vec3 orgRotation;
    Vec2 size;  // of a cell, in texture coordinates
};

}  // namespace fw
