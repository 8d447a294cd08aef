#include "engine/render/gl/resources.h"

namespace fw::gl {
namespace {

constexpr Geometry::Attribute kMeshLayout[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)},
    {3, GL_FLOAT, offsetof(Vertex, normal)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},
};

void UploadToBoundTexture(const Texture& texture) {
    std::vector<Color32> pixels(texture.Pixels().begin(), texture.Pixels().end());
    for (Color32& pixel : pixels)
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = uint8_t((*channel * pixel.a + 127) / 255);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());

    constexpr GLenum kFilters[] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST};
    SetSampling(kFilters[size_t(texture.filter)], texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (texture.filter == Texture::Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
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
    glBindTexture(GL_TEXTURE_2D, copy.target ? copy.target->ColorTexture() : copy.name);
    if (copy.target) return;
    if (copy.version == texture->Version() && copy.filter == texture->filter && copy.wrap == texture->wrap) return;
    UploadToBoundTexture(*texture);
    copy.version = texture->Version();
    copy.filter = texture->filter;
    copy.wrap = texture->wrap;
}

RenderTarget& Resources::TargetOf(const TexturePtr& texture, int samples) {
    return Provide(textures[texture].target, {texture->Width(), texture->Height()}, samples);
}

void Resources::DropUnused() {
    const auto isGone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(meshes, isGone);
    std::erase_if(textures, isGone);
}

}  // namespace fw::gl
