#include "drive/course_command.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/temp_folder.h"
#include "engine/render/texture.h"

namespace fw::drive {
namespace {

/// The mean difference of two equal areas of a picture, from 0 to 1.
float Difference(const Texture& picture, int x1, int x2, int width) {
    float sum = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < width; ++x) {
            const Color a = picture.Pixel(x1 + x, y), b = picture.Pixel(x2 + x, y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    return sum / float(3 * width * picture.Height());
}

TEST(CourseCommand, DrawsEachViewFromItsOwnPlaceAndTheMapFromAbove) {
    LogCapture log;
    const TempFolder shots;
    const DriveOptions small{.game = {.width = 320, .height = 180}, .quality = GraphicsPreset::Low};
    ASSERT_TRUE(RunCourseCommand(small, {.course = "daisy_dash", .shots = shots.Path(), .views = 2}));

    const TexturePtr views = Texture::Load(shots.Path() / "daisy_dash_views.png");
    const int width = views->Width() / 3;
    EXPECT_GT(Difference(*views, 0, width, width), 0.05f);

    // Seen from above, the meadow fills the map to its corners, and no sky shows.
    const TexturePtr map = Texture::Load(shots.Path() / "daisy_dash_map.png");
    for (const auto& [x, y] : {std::pair{2, 2}, {map->Width() - 3, map->Height() - 3}}) {
        const Color corner = map->Pixel(x, y);
        EXPECT_GT(corner.g, corner.b) << x << ", " << y;
    }
}

}  // namespace
}  // namespace fw::drive
