#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace fw {

class SkinnedMeshRenderer;
class Texture;

/// Recolours the parts of a character through its palette texture, which must repeat. The palette is a grid with a
/// column for each part and a row for each colour, counted from the top; the mesh is modelled on row 0.
class GameEngineAnimatedCharacterMeshUVColorizer : public Component {
public:
    Required<SkinnedMeshRenderer> meshRenderer;
    std::vector<std::string> parts;
    float partsSizeNormalized = 0.2f;  // a column's width in u
    int colorsCount = 4;
    float colorsSizeNormalized = 0.2f;  // a row's height in v

    MeshPtr newMesh;
    MeshPtr originalMesh;

    /// Shows a fresh copy of the first mesh, which drops all recolouring.
    void CreateResetMesh();
    /// These two ignore a part or a colour out of range.
    void Colorize(int part, int colorIndex);
    /// Throws when the renderer has no texture. The renderer picks changed pixels up by itself, so they show in the
    /// next frame whatever `applyTexture` says.
    void ModifyColor(int part, int colorIndex, Color color, bool applyTexture);
    void ApplyTexture();
    /// -1 for an unknown name.
    int GetPartIndex(std::string_view part) const;

private:
    bool IsOnPalette(int part, int colorIndex) const;
    Texture& Palette() const;
};

}  // namespace fw
