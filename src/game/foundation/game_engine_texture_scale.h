#pragma once

namespace fw {
class Texture;
}

/// Resizes a texture in place, on every processor. Both throw std::invalid_argument for a size that no texture has.
namespace fw::GameEngineTextureScale {

void Point(Texture& tex, int newWidth, int newHeight);
void Bilinear(Texture& tex, int newWidth, int newHeight);

}  // namespace fw::GameEngineTextureScale
