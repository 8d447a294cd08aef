#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace fw {

enum class Surface {
    Opaque,
    Cutout,       // opaque, with holes where alpha is below a half
    Transparent,  // blended by alpha, drawn back to front
    Additive,
};

/// How a mesh looks. The colour seen is vertex colour x `color` x texture x light. Renderers that share a material
/// all show a change to it.
struct Material {
    Color color;
    TexturePtr texture;  // costly without a graphics card: prefer vertex colours
    Vec2 textureScale{1};
    Vec2 textureOffset;  // added after scaling; v is upwards
    Surface surface = Surface::Opaque;
    bool lit = true;  // false shows the colour as it is: flames, lamps, signs
    bool twoSided = false;
    bool fogged = true;
    float gloss = 0;  // 0..1: the sun's highlight and a rim of sky light, for smooth toys such as riders

    bool operator==(const Material&) const = default;
};

using MaterialPtr = std::shared_ptr<Material>;

/// `MakeMaterial({.color = Color::Hex(0xFF8A1F), .gloss = 0.5f})`
inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace fw
