#pragma once

// Private to the renderer: owners of OpenGL objects. Their context must be current for as long as they live.

#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/frame.h"

namespace fw::gl {

/// One name from a glGen function.
template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Whether the current context rasterises on the processor.
bool DrawsInSoftware();
void SetSwitch(GLenum capability, bool on);
/// Sets how the bound texture is read.
void SetSampling(GLenum minFilter, GLenum wrap = GL_CLAMP_TO_EDGE);

class Program {
public:
    /// The sources come without their version line. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

private:
    GLuint name;
};

/// Vertices and indices on the device.
class Geometry {
public:
    /// Floats, or for colours four bytes; its place in the list is its location in the shader.
    struct Attribute {
        int components;
        GLenum type;
        size_t offset;
    };

    Geometry(size_t vertexSize, std::span<const Attribute> attributes);

    void Upload(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indices, GLenum usage);
    void Draw(uint32_t firstIndex, uint32_t indexCount, FrameStats& stats) const;

private:
    VertexArray array;
    Buffer vertexBuffer;
    Buffer indexBuffer;
};

/// Where a pass draws.
struct Destination {
    GLuint framebuffer = 0;
    glm::ivec2 origin;
    glm::ivec2 size;

    /// Also confines drawing and clearing to the rectangle.
    void Bind() const;
};

/// A picture with a depth buffer that can be drawn into and then read as a texture.
class RenderTarget {
public:
    /// With more than 0 samples, drawing goes to a multisampled buffer until Resolve.
    RenderTarget(glm::ivec2 size, int samples);

    bool Matches(glm::ivec2 wantedSize, int wantedSamples) const {
        return size == wantedSize && samples == wantedSamples;
    }
    Destination DrawTo() const { return {samples > 0 ? multisampled : resolved, {}, size}; }
    void Resolve() const;
    GLuint ColorTexture() const { return color; }
    /// The pixels as they are stored: premultiplied.
    TexturePtr Read() const;

private:
    glm::ivec2 size;
    int samples;
    TextureName color;
    Renderbuffer sampledColor;
    Renderbuffer depth;
    Framebuffer resolved;
    Framebuffer multisampled;
};

/// Depths as the sun sees them, read through a comparing sampler.
class ShadowMap {
public:
    explicit ShadowMap(int pixels);

    int Pixels() const { return pixels; }
    Destination DrawTo() const { return {framebuffer, {}, glm::ivec2{pixels}}; }
    GLuint DepthTexture() const { return depth; }

private:
    int pixels;
    TextureName depth;
    Framebuffer framebuffer;
};

}  // namespace fw::gl
