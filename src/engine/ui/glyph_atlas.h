#pragma once

#include "engine/ui/typeface.h"

namespace fw::ui {

/// Packs glyphs in rows into one texture after another. The glyphs keep their pages alive. Internal to the UI layer.
class GlyphAtlas {
public:
    GlyphImage Add(const GlyphBitmap& bitmap);
    /// All the pages that were begun, together.
    size_t TexelCount() const { return texelCount; }

private:
    TexturePtr NewPage(glm::ivec2 size);
    glm::ivec2 Reserve(glm::ivec2 size);

    TexturePtr page;
    glm::ivec2 cursor{0};
    int rowHeight = 0;
    size_t texelCount = 0;
};

/// Writes the glyph in that colour with its bottom left corner at `corner`, leaving out what falls outside.
void CopyGlyph(const GlyphBitmap& bitmap, Color color, Texture& target, glm::ivec2 corner);

}  // namespace fw::ui
