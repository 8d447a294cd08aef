/*
 * Moves pictures between files, PNG or JPEG bytes and textures, using SDL surfaces in between.
 * Decode checks the claimed size, decodes, converts to RGBA and flips the rows, and Load feeds it
 * a whole file. Open takes only the size from the header and leaves the pixels empty, which
 * ReadPixels later fills by way of Load. Encode runs the other way and gathers the output in a
 * string.
 */
#include <fstream>
#include <iterator>

#include <SDL.h>
#include <SDL_image.h>
#include <stb_image.h>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace fw {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// Files run from the top row down.
Color32* RowOf(SDL_Surface& surface, int yFromBottom) {
    // The pitch counts bytes and may include padding, hence the char pointer. In a surface 4 rows
    // high, row 0 from the bottom is row 3 of the surface.
    return reinterpret_cast<Color32*>(static_cast<char*>(surface.pixels) +
                                      ptrdiff_t(surface.h - 1 - yFromBottom) * surface.pitch);
}

/// Reads only the header, since a small file can claim a picture that would fill the memory.
std::optional<glm::ivec2> BearableSize(std::string_view bytes) {
    int width = 0, height = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &width, &height,
                               nullptr) ||
        std::min(width, height) < 1 || std::max(width, height) > Texture::kMaxSide)
        return std::nullopt;
    return glm::ivec2{width, height};
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code the test answers false for a missing file instead of throwing, and it
    // also turns folders away.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// As much of the file as holds the header of a PNG or JPEG.
std::string ReadHeader(const std::filesystem::path& file) {
    // A JPEG may put its size after tens of kilobytes of metadata.
    constexpr size_t kHeaderBytes = 64 * 1024;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(kHeaderBytes, '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    // A file shorter than the buffer ends the read early, so the string is cut to what arrived.
    bytes.resize(size_t(in.gcount()));
    return bytes;
}

bool IsPngOrJpeg(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) return false;
    const bool known = IMG_isPNG(stream) || IMG_isJPG(stream);
    SDL_RWclose(stream);
    return known;
}

/// Only these two decoders ever see bytes from outside.
SDL_Surface* ReadPngOrJpeg(SDL_RWops* stream) {
    if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
    return IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr;
}

std::string Encode(const Texture& texture, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    const auto surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, texture.Width(), texture.Height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(fmt::format("Cannot encode a picture: {}", SDL_GetError()));
    for (int y = 0; y < texture.Height(); ++y)
        std::copy_n(&texture.Pixels()[size_t(y) * size_t(texture.Width())], texture.Width(), RowOf(*surface, y));

    std::string bytes;
    SDL_RWops stream{};
    // The stream has no storage of its own: it carries a pointer to the string, which the
    // captureless write callback appends to. It lives on the stack, so a saver must not close or
    // free it.
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (save(surface.get(), &stream) != 0)
        throw std::runtime_error(fmt::format("Cannot encode a picture: {}", SDL_GetError()));
    return bytes;
}

}  // namespace

TexturePtr Texture::Decode(std::string_view bytes) {
    // Must come before decoding, which allocates memory for the full picture.
    if (!BearableSize(bytes)) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) return nullptr;
    const auto decoded = Own(ReadPngOrJpeg(stream));
    SDL_RWclose(stream);
    if (!decoded) return nullptr;
    // Decoders may return other formats, such as 24-bit or palette pixels; the row copy below
    // needs four bytes a pixel in RGBA order.
    const auto surface = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return nullptr;

    auto texture = std::make_shared<Texture>(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(RowOf(*surface, y), surface->w, &texture->pixels[size_t(y) * size_t(surface->w)]);
    return texture;
}

TexturePtr Texture::Load(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadFile(file);
    TexturePtr texture = bytes ? Decode(*bytes) : nullptr;
    if (texture) texture->name = file.stem();
    return texture;
}

TexturePtr Texture::Open(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    const std::string header = ReadHeader(file);
    const std::optional<glm::ivec2> size = BearableSize(header);
    if (!size || !IsPngOrJpeg(header)) return nullptr;

    // Starts at 1 x 1 to satisfy the constructor without allocating the full picture. The true
    // size then replaces it, and the cleared pixels tell ReadPixels that there is something to
    // load.
    auto texture = std::make_shared<Texture>(1, 1);
    texture->width = size->x;
    texture->height = size->y;
    texture->pixels.clear();
    texture->sourceFile = file;
    texture->name = file.stem();
    return texture;
}

void Texture::ReadPixels() const {
    // A texture has at least one pixel, so an empty vector means released or not yet read. The
    // version stays as it is, since loading does not change the picture.
    if (!pixels.empty() || sourceFile.empty()) return;
    const TexturePtr decoded = Load(sourceFile);
    // The file may have been replaced since Open. Another size would break the width and height
    // that callers already index by.
    if (decoded && decoded->Size() == Size()) {
        pixels = std::move(decoded->pixels);
        return;
    }
    LogWarning("The picture {} can no longer be read", sourceFile.string());
    // A blank picture of the promised size keeps indexing valid. Being non-empty, it also stops
    // further attempts and warnings until the pixels are released.
    pixels.assign(size_t(width) * size_t(height), Color32{});
}

std::string Texture::EncodePng() const {
    // The final 0 tells SDL_image not to close the stream, which belongs to Encode.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Texture::EncodeJpeg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, Clamp(quality, 1, 100));
    });
}

void Texture::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the condition brings out write errors that would otherwise stay hidden in
    // the buffer, such as a full disk.
    if (!(out << EncodePng() << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

}  // namespace fw
