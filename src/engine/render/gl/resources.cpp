#include "engine/render/gl/resources.h"

namespace fw::gl {
namespace {

/// Five seconds at the usual frame rate: longer than a screen's transition.
constexpr int64_t kIdleFrames = 300;

constexpr Geometry::Attribute kMeshLayout[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)},
    {3, GL_FLOAT, offsetof(Vertex, normal)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},
};

std::vector<Color32> Premultiplied(std::span<const Color32> straight) {
    std::vector<Color32> pixels(straight.begin(), straight.end());
    for (Color32& pixel : pixels)
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = uint8_t((*channel * pixel.a + 127) / 255);
    return pixels;
}

/// The next level of a mipmap: each pixel is the mean of the two by two below it. An odd last row or column is left
/// out.
std::vector<Color32> HalfSize(const std::vector<Color32>& pixels, glm::ivec2 size) {
    const auto width = size_t(size.x), height = size_t(size.y);
    const size_t halfWidth = std::max<size_t>(width / 2, 1), halfHeight = std::max<size_t>(height / 2, 1);
    std::vector<Color32> smaller(halfWidth * halfHeight);
    for (size_t y = 0; y < halfHeight; ++y) {
        const size_t below = std::min(2 * y, height - 1) * width, above = std::min(2 * y + 1, height - 1) * width;
        for (size_t x = 0; x < halfWidth; ++x) {
            const size_t left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
            const std::array quad{pixels[below + left], pixels[below + right], pixels[above + left],
                                  pixels[above + right]};
            const auto mean = [&](uint8_t Color32::*channel) {
                return uint8_t((quad[0].*channel + quad[1].*channel + quad[2].*channel + quad[3].*channel + 2) / 4);
            };
            smaller[y * halfWidth + x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return smaller;
}

/// Builds the smaller levels here rather than by glGenerateMipmap: in software, every draw that reads a texture whose
/// levels the device made itself waits until all that was queued before it has been drawn, some 5 ms a frame.
void UploadToBoundTexture(const Texture& texture) {
    std::vector<Color32> pixels = Premultiplied(texture.Pixels());
    glm::ivec2 size{texture.Width(), texture.Height()};
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (texture.filter != Texture::Filter::Mipmapped || size == glm::ivec2{1}) break;
        pixels = HalfSize(pixels, size);
        size = glm::max(size / 2, 1);
    }

    constexpr GLenum kFilters[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST};
    SetSampling(kFilters[size_t(texture.filter)], texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace

MeshGeometry::MeshGeometry() : Geometry(sizeof(Vertex), kMeshLayout) {}

void MeshGeometry::Upload(const Mesh& mesh, GLenum usage) {
    Geometry::Upload(std::as_bytes(std::span(mesh.vertices)), mesh.indices, usage);
}

RenderTarget& Provide(std::optional<RenderTarget>& slot, glm::ivec2 size, int samples) {
    return slot && slot->Matches(size, samples) ? *slot : slot.emplace(size, samples);
}

const Geometry& Resources::GeometryOf(const MeshPtr& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh);
    if (isNew) entry->second.Upload(*mesh, GL_STATIC_DRAW);
    return entry->second;
}

void Resources::Bind(const TexturePtr& texture) {
    TextureCopy& copy = textures[texture];
    copy.lastFrame = frame;
    glBindTexture(GL_TEXTURE_2D, copy.target ? copy.target->ColorTexture() : copy.name);
    if (copy.target) return;
    if (copy.version == texture->Version() && copy.filter == texture->filter && copy.wrap == texture->wrap) return;
    UploadToBoundTexture(*texture);
    copy.version = texture->Version();
    copy.filter = texture->filter;
    copy.wrap = texture->wrap;
    texture->ReleasePixels();
}

RenderTarget& Resources::TargetOf(const TexturePtr& texture, int samples) {
    return Provide(textures[texture].target, {texture->Width(), texture->Height()}, samples);
}

void Resources::DropUnused() {
    const auto isGone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(meshes, isGone);
    std::erase_if(textures, isGone);
}

void Resources::StartFrame() {
    ++frame;
    DropUnused();
    // A texture keeps its pixels unless it can read them again, so either way its copy can be made anew. A target's
    // copy is all there is of what was drawn into it.
    std::erase_if(textures, [this](const auto& entry) {
        return !entry.second.target && frame - entry.second.lastFrame > kIdleFrames;
    });
}

}  // namespace fw::gl
