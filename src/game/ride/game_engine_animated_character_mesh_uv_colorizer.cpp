/*
 * Offers two ways to recolour a part. Colorize moves the part's texture coordinates to another
 * palette row in a copy of the mesh, so it affects this renderer alone. ModifyColor paints the
 * palette cell itself, which shows on whatever draws with that texture.
 */
#include "game/ride/game_engine_animated_character_mesh_uv_colorizer.h"

#include <stdexcept>

#include "engine/render/mesh_renderer.h"

namespace fw {

void GameEngineAnimatedCharacterMeshUVColorizer::CreateResetMesh() {
    // Kept from the first call on, so later resets return to this mesh and not to a recoloured
    // one.
    if (!originalMesh) originalMesh = meshRenderer->mesh;
    if (!originalMesh) throw std::runtime_error("GameEngineAnimatedCharacterMeshUVColorizer: no mesh to recolour");
    meshRenderer->mesh = newMesh = Share(*originalMesh);
}

void GameEngineAnimatedCharacterMeshUVColorizer::Colorize(int part, int colorIndex) {
    if (!IsOnPalette(part, colorIndex)) return;
    if (!originalMesh) CreateResetMesh();

    const Rect source{float(part) * partsSizeNormalized, 1 - colorsSizeNormalized, partsSizeNormalized,
                      colorsSizeNormalized};
    // Relies on the texture repeating: with rows of 0.2, colour 3 adds 0.4, so v = 0.9 becomes
    // 1.3, which reads as 0.3, in row 3.
    const Vec2 offset{0, 1 - float(colorIndex) * colorsSizeNormalized};
    Mesh recoloured = *newMesh;
    // Tests and shifts the original coordinates, so recolouring a part twice does not add up.
    // Other parts keep what newMesh already holds.
    for (size_t i = 0; i < recoloured.vertices.size(); ++i)
        if (const Vec2 uv = originalMesh->vertices[i].uv; source.Contains(uv)) recoloured.vertices[i].uv = uv + offset;
    meshRenderer->mesh = newMesh = Share(std::move(recoloured));
}

void GameEngineAnimatedCharacterMeshUVColorizer::ModifyColor(int part, int colorIndex, Color color, bool applyTexture) {
    if (!IsOnPalette(part, colorIndex)) return;
    Texture& palette = Palette();
    const int cellWidth = TruncateToInt(palette.Size().x * partsSizeNormalized);
    const int cellHeight = TruncateToInt(palette.Size().y * colorsSizeNormalized);
    // Rows count from the top but pixels from the bottom. A height of 64 gives cells of 12 pixels,
    // and colour 1 fills y = 40 to 51.
    const int bottom = palette.Height() - cellHeight * (colorIndex + 1);
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < cellWidth; ++x) palette.SetPixel(part * cellWidth + x, bottom + y, color);
    if (applyTexture) ApplyTexture();
}

void GameEngineAnimatedCharacterMeshUVColorizer::ApplyTexture() {
    Palette().EditPixels();
}

// The result can go straight to Colorize or ModifyColor, which ignore -1.
int GameEngineAnimatedCharacterMeshUVColorizer::GetPartIndex(std::string_view part) const {
    const auto found = std::find(parts.begin(), parts.end(), part);
    return found == parts.end() ? -1 : int(found - parts.begin());
}

bool GameEngineAnimatedCharacterMeshUVColorizer::IsOnPalette(int part, int colorIndex) const {
    return part >= 0 && part < int(parts.size()) && colorIndex >= 0 && colorIndex < colorsCount;
}

Texture& GameEngineAnimatedCharacterMeshUVColorizer::Palette() const {
    if (!meshRenderer->material || !meshRenderer->material->texture)
        throw std::runtime_error("GameEngineAnimatedCharacterMeshUVColorizer: the mesh has no palette texture");
    return *meshRenderer->material->texture;
}

}  // namespace fw
