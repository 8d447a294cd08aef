/*
 * Holds a picture's pixels, reads and samples them, and tracks their changes. Whatever needs the
 * current picture calls ReadPixels first, since an opened file's pixels may not be in memory.
 * Changes go through EditPixels, Reset or Resize, which forget the source file and raise the
 * version.
 */
#include "engine/render/texture.h"

namespace fw {
namespace {

// Weights colour by alpha, so that blending in Sample does not let the colour of a transparent
// pixel bleed into its neighbours.
Vec4 Premultiplied(Color32 pixel) {
    return Vec4(Vec3(pixel.r, pixel.g, pixel.b) * (pixel.a / 255.0f), pixel.a) / 255.0f;
}

Color Straight(Vec4 color) {
    if (color.a <= 0) return kClear;
    return {color.r / color.a, color.g / color.a, color.b / color.a, color.a};
}

}  // namespace

Texture::Texture(int width, int height, Color32 fill) {
    Reset(width, height, fill);
}

std::span<const Color32> Texture::Pixels() const {
    ReadPixels();
    return pixels;
}

void Texture::ReleasePixels() {
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    if (IsReadable()) std::vector<Color32>().swap(pixels);
}

Color Texture::Pixel(int x, int y) const {
    ReadPixels();
    return Unpack(pixels[size_t(Clamp(y, 0, height - 1)) * size_t(width) + size_t(Clamp(x, 0, width - 1))]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x >= 0 && x < width && y >= 0 && y < height) EditPixels()[size_t(y) * size_t(width) + size_t(x)] = Pack(color);
}

Color Texture::Sample(Vec2 uv) const {
    ReadPixels();
    // Pixel centres lie at half steps: in a picture 4 wide, u = 0.5 gives 1.5, an equal mix of
    // pixels 1 and 2.
    const Vec2 point = glm::clamp(uv * Size() - 0.5f, Vec2{0}, Size() - 1.0f);
    const int x = FloorToInt(point.x), y = FloorToInt(point.y);
    const auto row = [&](int rowY) {
        const Color32* line = &pixels[size_t(std::min(rowY, height - 1)) * size_t(width)];
        return glm::mix(Premultiplied(line[x]), Premultiplied(line[std::min(x + 1, width - 1)]), point.x - float(x));
    };
    return Straight(glm::mix(row(y), row(y + 1), point.y - float(y)));
}

std::span<Color32> Texture::EditPixels() {
    ReadPixels();
    // The file no longer matches, so ReleasePixels must not drop the edit. ReadPixels comes first
    // because it needs the path.
    sourceFile.clear();
    ++version;
    return pixels;
}

void Texture::Reset(int newWidth, int newHeight, Color32 fill) {
    if (std::min(newWidth, newHeight) < 1 || std::max(newWidth, newHeight) > kMaxSide)
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {} pixels", newWidth, newHeight));
    width = newWidth;
    height = newHeight;
    pixels.assign(size_t(width) * size_t(height), fill);
    sourceFile.clear();
    ++version;
}

// Going from 1000 to 100 pixels passes through 500, 250 and 125.
void Texture::Resize(int newWidth, int newHeight) {
    ReadPixels();
    sourceFile.clear();
    Texture resized(newWidth, newHeight);
    // A bilinear sample covers two pixels each way, so shrinking further than that is done in halves.
    while (width > 2 * newWidth || height > 2 * newHeight)
        Resize(std::max(newWidth, (width + 1) / 2), std::max(newHeight, (height + 1) / 2));

    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x) resized.SetPixel(x, y, Sample((Vec2(x, y) + 0.5f) / resized.Size()));
    width = newWidth;
    height = newHeight;
    pixels = std::move(resized.pixels);
    ++version;
}

SpritePtr Sprite::FromTexture(TexturePtr texture, Vec2 pivot, std::string name) {
    const Rect whole = texture ? Rect::FromCorners({}, texture->Size()) : Rect{};
    return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), whole, pivot});
}

Rect Sprite::Uv() const {
    if (!texture) return {0, 0, 1, 1};
    return Rect::FromCorners(rect.Min() / texture->Size(), rect.Max() / texture->Size());
}

}  // namespace fw
