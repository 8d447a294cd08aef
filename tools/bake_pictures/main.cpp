// Writes the baked pictures as PNG files into the folder named on the command line. The build runs it.

#include <cstdlib>

#include <fmt/format.h>

#include "app/application.h"
#include "bake_pictures/baker.h"
#include "engine/render/graphics_settings.h"

namespace {

using namespace fw;

constexpr void (*kSets[])(const bake::Save&) = {bake::PaintLogo, bake::ShootFrontPictures};

void BakeAll(const std::filesystem::path& folder) {
    for (const auto paint : kSets) {
        const Application game({.firstScene = {}});
        Graphics().SetPreset(GraphicsPreset::High);
        paint([&](const std::string& name, const Texture& picture) { picture.SavePng(folder / (name + ".png")); });
    }
    if (!CaughtExceptions().empty()) throw std::runtime_error(CaughtExceptions().front());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw std::invalid_argument("usage: bake-pictures FOLDER");
        BakeAll(argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-pictures: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
