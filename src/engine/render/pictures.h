#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace fw {

/// The sprites that the game finds by name. Each is made or loaded on first use, and then shared for the run.
class PictureLibrary {
public:
    using Maker = std::function<SpritePtr()>;

    /// Replaces a picture of the same name. The sprite that the maker answers is given that name.
    void Register(const std::string& name, Maker maker);
    /// The registered picture, else "<name>.png" in BakedFolder(), else null.
    SpritePtr Find(std::string_view name);
    /// The same, but a missing picture is logged as a warning, once.
    SpritePtr Get(std::string_view name);
    std::vector<std::string> RegisteredNames() const;
    /// How many pictures have been made or loaded so far.
    int LoadedCount() const;

    /// Where the build puts the pictures that are too slow to make at launch.
    static std::filesystem::path BakedFolder();

private:
    struct Entry {
        Maker maker;
        SpritePtr sprite;
        bool wasSought = false;
        bool wasReported = false;
    };

    Entry& Resolve(std::string_view name);

    std::map<std::string, Entry, std::less<>> entries;
};

/// The running game's library.
PictureLibrary& Pictures();

}  // namespace fw
