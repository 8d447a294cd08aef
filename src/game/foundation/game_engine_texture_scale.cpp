/*
 * Resizes a texture by working out every new pixel from the old ones and then replacing the
 * content. Point and Bilinear differ only in the sampling function they hand to ThreadedScale,
 * which checks the size, shares out the rows and writes the result back. The threads all read the
 * old texture, so it must stay unchanged until the last of them is done.
 */
#include "game/foundation/game_engine_texture_scale.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/render/texture.h"

namespace fw::GameEngineTextureScale {
namespace {

Color ColorLerpUnclamped(Color c1, Color c2, float value) {
    return {c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value, c1.b + (c2.b - c1.b) * value,
            c1.a + (c2.a - c1.a) * value};
}

/// Gives every pixel of the new size the colour `sample(x, y)`. Each processor takes a band of rows; the calling
/// thread takes the last one, with the remainder.
template <class Sample>
void ThreadedScale(Texture& tex, int newWidth, int newHeight, Sample sample) {
    // Checked before the buffer is allocated and before the texture is touched, so a refused size
    // leaves it as it was.
    if (std::min(newWidth, newHeight) < 1 || std::max(newWidth, newHeight) > Texture::kMaxSide)
        throw std::invalid_argument(fmt::format("cannot scale a texture to {} x {}", newWidth, newHeight));

    std::vector<Color32> newColors(size_t(newWidth) * size_t(newHeight));
    // Bands share no rows, so the threads write to separate elements and need no lock.
    const auto fillBand = [&](int start, int end) {
        for (int y = start; y < end; ++y)
            for (int x = 0; x < newWidth; ++x) newColors[size_t(y) * size_t(newWidth) + size_t(x)] = Pack(sample(x, y));
    };

    // hardware_concurrency may return 0, hence the lower bound; the upper one keeps every band at
    // least one row high.
    const int cores = std::clamp(int(std::thread::hardware_concurrency()), 1, newHeight);
    // For 10 rows and 4 cores the slice is 2: the workers take rows 0-1, 2-3 and 4-5, and the
    // calling thread takes 6-9.
    const int slice = newHeight / cores;
    std::vector<std::jthread> workers;
    workers.reserve(cores - 1);
    for (int band = 0; band < cores - 1; ++band) workers.emplace_back(fillBand, slice * band, slice * (band + 1));
    fillBand(slice * (cores - 1), newHeight);
    // Destroying a jthread joins it. This must come before Reset, as the workers still read the
    // old pixels and fill newColors.
    workers.clear();

    tex.Reset(newWidth, newHeight);
    std::ranges::copy(newColors, tex.EditPixels().begin());
}

}  // namespace

void Point(Texture& tex, int newWidth, int newHeight) {
    // Old size over new: from 100 to 50 wide the ratio is 2, and the last column, 49, reads source
    // column 98.
    const Vec2 ratio = tex.Size() / Vec2(newWidth, newHeight);
    ThreadedScale(tex, newWidth, newHeight,
                  [&](int x, int y) { return tex.Pixel(int(ratio.x * float(x)), int(ratio.y * float(y))); });
}

void Bilinear(Texture& tex, int newWidth, int newHeight) {
    // One less than the old size, so that the right and lower neighbours exist. From 4 to 8 wide
    // the ratio is 0.375: column 7 maps to 2.625, which blends column 2 with 62.5% of column 3.
    const Vec2 ratio = (tex.Size() - 1.0f) / Vec2(newWidth, newHeight);
    ThreadedScale(tex, newWidth, newHeight, [&](int x, int y) {
        const Vec2 source = Vec2(x, y) * ratio;
        const int column = int(source.x);
        const int row = int(source.y);
        // Pixel clamps, which covers a source that is one pixel wide or high.
        const auto alongRow = [&](int sourceRow) {
            return ColorLerpUnclamped(tex.Pixel(column, sourceRow), tex.Pixel(column + 1, sourceRow),
                                      source.x - float(column));
        };
        return ColorLerpUnclamped(alongRow(row), alongRow(row + 1), source.y - float(row));
    });
}

}  // namespace fw::GameEngineTextureScale
