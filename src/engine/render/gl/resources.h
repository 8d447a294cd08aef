#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"

namespace fw::gl {

/// Geometry with the layout of a Mesh.
class MeshGeometry : public Geometry {
public:
    MeshGeometry();

    void Upload(const Mesh& mesh, GLenum usage);
};

/// Gives the slot a target of that size and sample count, keeping the one it has if that will do.
RenderTarget& Provide(std::optional<RenderTarget>& slot, glm::ivec2 size, int samples);

/// The device's copies of meshes and textures. Each lasts as long as its original.
class Resources {
public:
    const Geometry& GeometryOf(const MeshPtr& mesh);
    /// Binds the texture, with premultiplied alpha, to the active unit.
    void Bind(const TexturePtr& texture);
    /// From now on the texture shows what is drawn here.
    RenderTarget& TargetOf(const TexturePtr& texture, int samples);

    /// Forgets the copies of what is gone.
    void DropUnused();
    /// The same, and also frees the copies of textures that have not been drawn for a while, such as a screen's
    /// pictures while a race runs. Those that are drawn again are sent again.
    void StartFrame();
    int MeshCount() const { return int(meshes.size()); }
    int TextureCount() const { return int(textures.size()); }

private:
    struct TextureCopy {
        TextureName name;
        int64_t lastFrame = 0;
        std::optional<uint32_t> version;
        Texture::Filter filter{};
        Texture::Wrap wrap{};
        std::optional<RenderTarget> target;
    };

    template <class Original, class Copy>
    using Copies = std::map<std::weak_ptr<Original>, Copy, std::owner_less<>>;

    Copies<const Mesh, MeshGeometry> meshes;
    Copies<Texture, TextureCopy> textures;
    int64_t frame = 0;
};

}  // namespace fw::gl
