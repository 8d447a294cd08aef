#include "engine/render/text_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/scene/node.h"
#include "engine/ui/text_layout.h"

namespace fw {
namespace {

constexpr float kDepthPerSliceEms = 0.03f;
/// Glyphs are rasterised at one of these sizes, so that a passing sign does not fill the atlas.
constexpr float kNearRasterPixels = 128;
constexpr float kFarRasterPixels = 48;
constexpr float kNearEms = 14;

/// Where the text stands in the world; the axes are one em long.
struct Placement {
    Vec3 center, right, up, back;
};

/// One copy of the letters.
struct Slice {
    float depth;    // ems
    float outline;  // ems
    Color color;
};

struct GlyphQuad {
    TexturePtr texture;
    Vec3 center, right, up;
    Color color;
    Rect uv;
};

void AddSlice(std::vector<GlyphQuad>& quads, const ui::TextLayout& layout, const Placement& place, float pixels,
              const Slice& slice) {
    for (const ui::PlacedGlyph& glyph : layout.glyphs) {
        const ui::GlyphImage image = ui::Fonts().Rasterize(glyph.font, glyph.index, {pixels, slice.outline * pixels});
        if (!image.texture) continue;
        const Vec2 middle = glyph.pen + image.bounds.Center() / pixels, half = image.bounds.Size() / pixels / 2.0f;
        quads.push_back({image.texture,
                         place.center + place.right * middle.x + place.up * middle.y + place.back * slice.depth,
                         place.right * half.x, place.up * half.y, slice.color, image.uv});
    }
}

}  // namespace

void TextRenderer::Submit(DrawQueue& queue) const {
    const Node& node = GetNode();
    const View& view = queue.view;
    const Vec3 em = node.WorldScale() * size;
    const Vec3 reach{std::abs(em.x) * float(text.size())};
    if (text.empty() || !queue.Wants({node.Position() - reach, node.Position() + reach})) return;

    const glm::mat3 axes = facesCamera ? glm::mat3(view.right, view.up, view.forward) : glm::mat3_cast(node.Rotation());
    const Placement place{node.Position(), axes[0] * em.x, axes[1] * em.y, axes[2] * em.z};
    const float pixels = Distance(view.position, place.center) < kNearEms * em.y ? kNearRasterPixels : kFarRasterPixels;
    const ui::TextLayout layout = ui::ShapedText(text, {.font = font, .size = 1}).Arrange({});

    std::vector<GlyphQuad> quads;
    const Color edge = edgeColor * kWhite.WithAlpha(color.a);
    const int slices = CeilToInt(depth / kDepthPerSliceEms);
    for (int slice = slices; slice > 0; --slice)
        AddSlice(quads, layout, place, pixels, {depth * float(slice) / float(slices), outline, edge});
    if (outline > 0) AddSlice(quads, layout, place, pixels, {0, outline, edge});
    AddSlice(quads, layout, place, pixels, {0, 0, color});

    // A text may span several pages of the atlas. The runs share one sorting point, which keeps them in this order.
    for (auto quad = quads.begin(); quad != quads.end();) {
        const TexturePtr page = quad->texture;
        queue.AddImmediate({.material = EffectMaterial(Blend::Alpha, page), .sortPoint = place.center},
                           [&](Mesh& mesh) {
                               for (; quad != quads.end() && quad->texture == page; ++quad)
                                   AppendQuad(mesh, quad->center, quad->right, quad->up, quad->color, quad->uv);
                           });
    }
}

}  // namespace fw
