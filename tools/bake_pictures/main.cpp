// Writes the baked pictures as PNG files into the folder named on the command line: all but the levels', or only
// that of one course. The build runs it.

#include <cstdlib>

#include <fmt/format.h>

#include "app/application.h"
#include "bake_pictures/baker.h"
#include "engine/core/log.h"
#include "engine/render/graphics_settings.h"

namespace {

using namespace fw;

constexpr void (*kSets[])(const bake::Save&) = {bake::PaintLogo, bake::ShootFrontPictures, bake::ShootItemPictures};

void Bake(const std::filesystem::path& folder, const std::function<void(const bake::Save&)>& paint) {
    {
        const Application game({.firstScene = {}});
        Graphics().SetPreset(GraphicsPreset::High);
        paint([&](const std::string& name, const Texture& picture) { picture.SavePng(folder / (name + ".png")); });
    }
    if (!CaughtExceptions().empty()) throw std::runtime_error(CaughtExceptions().front());
}

}  // namespace

int main(int argc, char** argv) {
    SetLogLevel(LogLevel::Warning);
    try {
        if (argc == 2)
            for (const auto paint : kSets) Bake(argv[1], paint);
        else if (argc == 3)
            Bake(argv[1], std::bind_front(bake::ShootLevelPicture, argv[2]));
        else
            throw std::invalid_argument("usage: bake-pictures FOLDER [COURSE]");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-pictures: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
