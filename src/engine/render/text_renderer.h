#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/ui/font.h"

namespace fw {

/// Unlit text in the world, centred on its node in the x-y plane and read from -z.
class TextRenderer : public Renderer {
public:
    std::string text;  // may have several lines, and icons
    ui::Font font = ui::Font::Heading;
    float size = 1;  // m, of an em
    Color color;
    float outline = 0;                       // ems
    float depth = 0;                         // ems by which the letters reach back, as if carved
    Color edgeColor = Color::Hex(0x14213D);  // of the outline and the letters' sides
    bool facesCamera = false;

    void Submit(DrawQueue& queue) const override;
};

}  // namespace fw
