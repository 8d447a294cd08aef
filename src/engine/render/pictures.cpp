/*
 * Looks sprites up by name in a map of entries, and makes or loads each at the first request. Find
 * and Get both go through Resolve, which asks the entry's maker, or the baked folder when there is
 * none, and keeps the answer. A failure is kept too, so an absent picture costs one search until
 * Register replaces its entry.
 */
#include "engine/render/pictures.h"

#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace fw {
namespace {

SpritePtr LoadBaked(std::string_view name) {
    // Names can come from a catalog, so none may lead out of the folder.
    if (name.starts_with('/') || name.find("..") != std::string_view::npos) return nullptr;
    TexturePtr texture = Texture::Open(PictureLibrary::BakedFolder() / fmt::format("{}.png", name));
    return texture ? Sprite::FromTexture(std::move(texture)) : nullptr;
}

}  // namespace

void PictureLibrary::Register(const std::string& name, Maker maker) {
    // A fresh entry also drops the old sprite and both flags, so the next request runs the new
    // maker.
    entries[name] = {std::move(maker)};
}

SpritePtr PictureLibrary::Find(std::string_view name) {
    return Resolve(name).sprite;
}

SpritePtr PictureLibrary::Get(std::string_view name) {
    Entry& entry = Resolve(name);
    if (!entry.sprite && !std::exchange(entry.wasReported, true)) LogWarning("There is no picture \"{}\"", name);
    return entry.sprite;
}

std::vector<std::string> PictureLibrary::RegisteredNames() const {
    std::vector<std::string> names;
    // Names that were only asked for have entries without a maker, and are left out.
    for (const auto& [name, entry] : entries)
        if (entry.maker) names.push_back(name);
    return names;
}

int PictureLibrary::LoadedCount() const {
    return int(std::ranges::count_if(entries, [](const auto& entry) { return entry.second.sprite != nullptr; }));
}

std::filesystem::path PictureLibrary::BakedFolder() {
    const auto besideProgram = ProgramFolder() / "baked";
    return (std::filesystem::exists(besideProgram) ? besideProgram : DataFolder().parent_path() / "baked") / "pictures";
}

PictureLibrary::Entry& PictureLibrary::Resolve(std::string_view name) {
    auto found = entries.find(name);
    if (found == entries.end()) found = entries.emplace(name, Entry{}).first;
    Entry& entry = found->second;
    // Marked before the maker runs, so a maker that asks for its own name gets null instead of
    // recursing.
    if (std::exchange(entry.wasSought, true)) return entry;

    entry.sprite = entry.maker ? entry.maker() : LoadBaked(name);
    if (entry.sprite && entry.sprite->name != name) {
        // A maker may answer another picture's sprite, which must keep its own name.
        if (entry.sprite.use_count() > 1) entry.sprite = std::make_shared<Sprite>(*entry.sprite);
        entry.sprite->name = name;
    }
    return entry;
}

PictureLibrary& Pictures() {
    return Service<PictureLibrary>();
}

}  // namespace fw
