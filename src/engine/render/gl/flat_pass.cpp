/*
 * Draws flat triangle lists and copies finished pictures, with one geometry buffer for both. Draw
 * and Copy start with Begin, which binds the destination and uploads the list in place of the one
 * before; then Use picks a program, built when an effect is first asked for, and sets its
 * uniforms. The draw calls depend on that order.
 */
#include "engine/render/gl/flat_pass.h"

namespace fw::gl {
namespace {

// In the order of the shader's locations 0 to 2, so a change to either needs the other changed
// too.
constexpr Geometry::Attribute kLayout[] = {
    {2, GL_FLOAT, offsetof(Vertex2D, position)},
    {2, GL_FLOAT, offsetof(Vertex2D, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex2D, color)},
};

// Maps 0..uSize to clip space: x 960 of 1920 becomes 0. The colour is multiplied by its alpha
// here, and uCoverage scales only the alpha that is written, so blending can tell covering from
// adding.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uSize;
uniform float uCoverage;
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = vec4(aPosition / uSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a * uCoverage);
}
)";

constexpr std::string_view kFragmentInterface = R"(
uniform sampler2D uTexture;
uniform vec2 uSize;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
)";

/// Finds the edge from the pixel's four neighbours and blurs along it, furthest where its stairs are longest. In
/// software a filtered read costs more than two plain ones, and a branch skips nothing.
constexpr std::string_view kSmoothEdgesSource = R"(
vec3 Pixel(int x, int y) {
    return texelFetch(uTexture, ivec2(clamp(vUv * uSize + vec2(x, y), vec2(0.0), uSize - 1.0)), 0).rgb;
}

void main() {
    const vec3 kBrightness = vec3(0.4, 0.45, 0.15);
    vec2 edge = vec2(dot(Pixel(0, 1) - Pixel(0, -1), kBrightness), dot(Pixel(-1, 0) - Pixel(1, 0), kBrightness));
    vec2 along = edge * (1.4 / (abs(edge.x) + abs(edge.y) + 0.03)) / uSize;
    vec3 sides = texture(uTexture, vUv + along).rgb + texture(uTexture, vUv - along).rgb;
    oColor = vec4(Pixel(0, 0) * 0.3 + sides * 0.35, 1.0);
}
)";

/// By FlatPass::Effect.
constexpr std::string_view kFragmentBodies[] = {
    "void main() { oColor = vColor; }",
    "void main() { oColor = vColor * texture(uTexture, vUv); }",
    "void main() { oColor = texture(uTexture, vUv); }",
    kSmoothEdgesSource,
};

// Scales a clip from list units to destination pixels: with a list 1920 wide on 960 pixels, x from
// 100 to 300 becomes a box at 50, 100 wide. Both corners are rounded, not the extent, so clips
// that share an edge meet without a gap. Without a clip the box is the whole destination.
void Clip(const std::optional<Rect>& clip, Vec2 listSize, const Destination& destination) {
    const Vec2 size = destination.size;
    const auto toPixels = [&](Vec2 point) {
        return glm::ivec2(glm::round(glm::clamp(point / listSize, 0.0f, 1.0f) * size));
    };
    const glm::ivec2 low = toPixels(clip ? clip->Min() : Vec2{});
    // GL rejects a negative extent, which a clip turned inside out would give.
    const glm::ivec2 extent = glm::max(toPixels(clip ? clip->Max() : listSize) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(destination.origin.x + low.x, destination.origin.y + low.y, extent.x, extent.y);
}

}  // namespace

FlatPass::FlatPass(Resources& resources, FrameStats& stats)
    : resources(resources), stats(stats), geometry(sizeof(Vertex2D), kLayout) {}

void FlatPass::Draw(const DrawList& list, Vec2 listSize, const Destination& destination) {
    Begin(list, destination);
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha. For Additive, Use sets the coverage to 0, so
    // the picture below keeps its full weight.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto& [state, firstIndex, indexCount] : list.Batches()) {
        Use(state.texture ? Effect::Textured : Effect::Plain, listSize, state.blend);
        if (state.texture) resources.Bind(state.texture);
        // Set for each batch, as the scissor box of the last one would otherwise still apply.
        Clip(state.clip, listSize, destination);
        geometry.Draw(firstIndex, indexCount, stats);
    }
}

void FlatPass::Copy(const RenderTarget& picture, const Destination& destination, bool smoothEdges) {
    DrawList list;
    list.AddRect({}, Rect::FromCorners({}, destination.size), kWhite);
    Begin(list, destination);
    glDisable(GL_BLEND);
    Use(smoothEdges ? Effect::SmoothEdges : Effect::Copy, destination.size, Blend::Alpha);
    glBindTexture(GL_TEXTURE_2D, picture.ColorTexture());
    geometry.Draw(0, uint32_t(list.Indices().size()), stats);
}

void FlatPass::Begin(const DrawList& list, const Destination& destination) {
    destination.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    geometry.Upload(std::as_bytes(std::span(list.Vertices())), list.Indices(), GL_STREAM_DRAW);
}

void FlatPass::Use(Effect effect, Vec2 listSize, Blend blend) {
    if (!programs.contains(effect))
        programs.try_emplace(effect, kVertexSource,
                             fmt::format("{}{}", kFragmentInterface, kFragmentBodies[size_t(effect)]));
    const Program& program = programs.at(effect);
    program.Use();
    glUniform2f(program.Uniform("uSize"), listSize.x, listSize.y);
    glUniform1f(program.Uniform("uCoverage"), blend == Blend::Additive ? 0 : 1);
}

}  // namespace fw::gl
