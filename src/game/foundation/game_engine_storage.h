#pragma once

#include <filesystem>
#include <string_view>

#include "game/foundation/game_engine_property_list.h"
#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// Every small value that outlasts a restart. Written on Save, on going to the background and on quitting.
class GameEngineStorage : public GameEngineSingleton<GameEngineStorage> {
public:
    enum class InstallType { UNKNOWN, FREE, PAID };

    static constexpr TemplateAttribute kTemplate{};
    static constexpr std::string_view storageFileName = "gameData.plist";

    GameEnginePropertyList plist;
    InstallType appFirstInstallType = InstallType::UNKNOWN;
    DateTime installDate;
    DateTime installVersionDate;  // the first run of this game version
    DateTime startDate;           // of this run

    void Save(bool setPlayTime = false);
    /// Time in the background counts.
    int playedSeconds() const;
    int playedSecondsSession() const;
    /// Settles the install type, once.
    void OnAppConfigDownloaded();

    /// Where a file of the game's own is written.
    static std::filesystem::path GetInternalStoragePath(std::string_view fileName);
    static std::filesystem::path GetAbsoluteStoragePath(std::string_view fileName);
    /// Where it is read, which may be an older place.
    static std::filesystem::path GetAbsoluteExistingStoragePath(std::string_view fileName);
    /// At every moment the path holds either the old content or the new.
    static bool WriteToFileAtomically(const std::filesystem::path& path, std::string_view data);

private:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    void ReadInstallType();
    void NoteVersionChange();
    DateTime DateOrNow(std::string_view key);

    std::string storageKey;
    int lastPlayedSeconds = 0;
};

}  // namespace fw
