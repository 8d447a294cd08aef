/*
 * Creates and drives the OpenGL objects behind drawing: linked programs, indexed geometry, and
 * framebuffers for pictures and for shadow depths. The functions work through GL's bindings and
 * leave them changed, so a caller cannot count on what was bound before. A multisampled
 * RenderTarget is drawn through DrawTo, then Resolve copies it into the texture, and only after
 * that do ColorTexture and Read give the new picture. A program that does not link or a
 * framebuffer that is not complete ends in an exception from the constructor.
 */
#include "engine/render/gl/objects.h"

namespace fw::gl {
namespace {

/// An offset into the bound buffer, in the pointer parameter that GL takes it in.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL reads it as an offset
}

// The version line has to come first in a shader, so it is put ahead of the defines here.
// Compiling is not checked at this point: a shader that failed makes the link fail, and ErrorsOf
// then collects its log.
void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion. It lives on while attached, so its log can still be
    // read, and it goes with the program.
    glDeleteShader(shader);
}

std::string ErrorsOf(GLuint program) {
    // Each log is cut off at 1023 characters and a terminator.
    std::array<char, 1024> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    std::string errors = message.data();

    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (GLuint shader : shaders) {
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        errors += message.data();
    }
    return errors;
}

// Attaches to whichever framebuffer is bound. With 0 samples the storage is an ordinary
// single-sampled one.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

/// Allocates the texture and leaves the framebuffer bound.
void AttachTexture(GLuint framebuffer, GLenum attachment, GLuint texture, GLenum format, glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

// Checks only the framebuffer that is bound now.
void RequireComplete(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics device cannot draw into {} x {} pixels", size.x, size.y));
}

}  // namespace

bool DrawsInSoftware() {
    // Needs a current context, since glGetString gives null without one.
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return device.starts_with("llvmpipe") || device.starts_with("softpipe");
}

void SetSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetSampling(GLenum minFilter, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
    // GL accepts no mipmap filter for magnifying, so those become GL_LINEAR.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, minFilter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : name(glCreateProgram()) {
    AttachShader(name, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    // The logs are read before the program is deleted, because its shaders go with it. The
    // deletion is done by hand, as a destructor does not run for a constructor that throws.
    const std::string errors = ErrorsOf(name);
    glDeleteProgram(name);
    throw std::runtime_error("A shader does not compile: " + errors);
}

Program::~Program() {
    glDeleteProgram(name);
}

Geometry::Geometry(size_t vertexSize, std::span<const Attribute> attributes) {
    // The vertex array is bound first because it records the index buffer and the attributes set
    // below.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const auto [components, type, offset] = attributes[location];
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so a colour byte of 255 reaches the shader as
        // 1.0.
        glVertexAttribPointer(location, components, type, type != GL_FLOAT, GLsizei(vertexSize), BufferOffset(offset));
    }
}

void Geometry::Upload(std::span<const std::byte> vertexBytes, std::span<const uint32_t> indices, GLenum usage) {
    // Brings the index buffer along with it. The GL_ARRAY_BUFFER binding is not part of a vertex
    // array, so that one is bound separately.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertexBytes), vertexBytes.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(uint32_t firstIndex, uint32_t indexCount, FrameStats& stats) const {
    glBindVertexArray(array);
    // GL takes the start in bytes: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.triangles += int(indexCount / 3);
}

void Destination::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
    glScissor(origin.x, origin.y, size.x, size.y);
    // glClear ignores the viewport, so only the scissor can confine it. The test is on only when
    // the origin is not zero.
    SetSwitch(GL_SCISSOR_TEST, origin != glm::ivec2{});
}

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size(size), samples(samples) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // The member keeps the count that was asked for, not the one granted. If 8 are wanted and the
    // device has 4, Matches still says yes to 8, and the target is not built anew at each request.
    const int granted = std::min(samples, mostSamples);

    AttachTexture(resolved, GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size);
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        Attach(GL_COLOR_ATTACHMENT0, sampledColor, GL_RGBA8, size, granted);
    }
    // Goes to the framebuffer bound last: the multisampled one if there are samples, otherwise the
    // one that holds the texture. That is the one DrawTo hands out.
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, granted);
    RequireComplete(size);
}

void RenderTarget::Resolve() const {
    if (samples == 0) return;
    // Binds the texture's framebuffer for both reading and drawing and turns the scissor off,
    // which would otherwise clip the copy. The next line then redirects reading alone, so the
    // order matters.
    Destination{resolved, {}, size}.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

TexturePtr RenderTarget::Read() const {
    auto picture = std::make_shared<Texture>(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    // Four bytes a pixel fit GL's default row alignment at any width, so the rows come without
    // padding.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->EditPixels().data());
    return picture;
}

ShadowMap::ShadowMap(int pixels) : pixels(pixels) {
    AttachTexture(framebuffer, GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT16, glm::ivec2{pixels});
    // Acts on the texture that AttachTexture left bound. OpenGL ES allows linear filtering of
    // depths only with comparison on.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    const GLenum noColor = GL_NONE;
    // There is no colour attachment, so drawing and reading colour are both switched off for this
    // framebuffer.
    glDrawBuffers(1, &noColor);
    glReadBuffer(noColor);
    RequireComplete(glm::ivec2{pixels});
}

}  // namespace fw::gl
