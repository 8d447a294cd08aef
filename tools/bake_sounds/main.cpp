// Writes every sound as a WAV file into the folder named on the command line. The build runs it.

#include <cstdlib>
#include <future>

#include <fmt/format.h>

#include "content/sounds/recipes.h"
#include "engine/audio/wav.h"
#include "engine/platform/files.h"

namespace {

using namespace fw;
using namespace fw::content::sounds;

void BakeAll(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<std::future<void>> jobs;
    for (const Recipe& recipe : AllRecipes()) {
        jobs.push_back(std::async(std::launch::async, [=] {
            WriteFileAtomically(folder / fmt::format("{}.wav", recipe.name), EncodeWav(Bake(recipe)));
        }));
    }
    for (auto& job : jobs) job.get();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw std::invalid_argument("usage: bake-sounds FOLDER");
        BakeAll(argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-sounds: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
