#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace fw {

class Texture;
struct Sprite;
using TexturePtr = std::shared_ptr<Texture>;
using SpritePtr = std::shared_ptr<Sprite>;

/// A picture in memory, with straight alpha. Row 0 is the bottom one. It needs no GL context: the renderer copies it
/// when it first draws it, and again after every change.
class Texture {
public:
    enum class Filter {
        Nearest,
        Linear,
        Mipmapped,  // for a picture that is drawn much smaller than it is
    };
    enum class Wrap { Clamp, Repeat };

    static constexpr int kMaxSide = 8192;

    /// Throws unless both sides are in 1..kMaxSide.
    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads PNG or JPEG bytes; null for anything else.
    static TexturePtr Decode(std::string_view bytes);
    /// Null when the file is missing or is no picture.
    static TexturePtr Load(const std::filesystem::path& file);
    /// The same for a file that stays in place while the game runs, such as one installed with it: only the header is
    /// read now, and the pixels whenever they are asked for. See ReleasePixels.
    static TexturePtr Open(const std::filesystem::path& file);
    std::string EncodePng() const;
    /// `quality` is 1..100. Alpha is dropped.
    std::string EncodeJpeg(int quality = 75) const;
    /// Makes the folder if need be; throws when it cannot write.
    void SavePng(const std::filesystem::path& file) const;

    std::string name;
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {float(width), float(height)}; }

    /// Coordinates outside the picture are clamped.
    Color Pixel(int x, int y) const;
    /// Does nothing outside the picture.
    void SetPixel(int x, int y, Color color);
    /// Bilinear, with `uv` in 0..1.
    Color Sample(Vec2 uv) const;

    /// Row after row, from the bottom.
    std::span<const Color32> Pixels() const;
    /// The same for writing. Ask again for every change: the call is what marks the texture as changed.
    std::span<Color32> EditPixels();

    /// Whether the pixels can be read again from the opened file, which is so until they are changed.
    bool IsReadable() const { return !sourceFile.empty(); }
    /// Frees the pixels of a readable texture; they are read again when next asked for. The renderer calls it once the
    /// device holds its own copy.
    void ReleasePixels();
    /// Whether the pixels are in memory.
    bool HoldsPixels() const { return !pixels.empty(); }

    /// Takes a new size and loses the picture.
    void Reset(int newWidth, int newHeight, Color32 fill = {0, 0, 0, 0});
    /// Takes a new size and scales the picture to it, smoothly.
    void Resize(int newWidth, int newHeight);

    /// Differs from its last reading whenever the pixels may have changed.
    uint32_t Version() const { return version; }

private:
    void ReadPixels() const;

    int width = 0;
    int height = 0;
    mutable std::vector<Color32> pixels;  // empty while a readable texture has released them
    std::filesystem::path sourceFile;
    uint32_t version = 0;
};

/// The widths, in texture pixels, of the edges that a nine-slice image does not stretch.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A named part of a texture.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;               // texture pixels, from the bottom left
    Vec2 pivot{0.5f, 0.5f};  // 0..1 within the rectangle
    SpriteBorder border;
    float pixelsPerUnit = 1;  // texture pixels to one canvas unit: 2 for a picture made at twice its size

    /// A sprite that covers the whole texture.
    static SpritePtr FromTexture(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f}, std::string name = {});

    /// The rectangle in texture coordinates.
    Rect Uv() const;
};

}  // namespace fw
