#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "game/foundation/game_engine_crypt.h"
#include "game/foundation/game_engine_property_list.h"
#include "game/foundation/game_engine_storage.h"

namespace fw {

bool GameEnginePropertyList::LoadFromFile(const std::filesystem::path& file,
                                          std::optional<std::string_view> decryptKey) {
    Clear();
    if (std::error_code error; !std::filesystem::exists(file, error)) {
        LogInfo("GameEnginePropertyList: File not found: '{}'", file.string());
        return false;
    }
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes || bytes->empty()) return false;

    if (decryptKey) {
        GameEngineCrypt::Initialize();  // the cipher is a service, made for the first file that needs it
        bytes = GameEngineCrypt::decrypt(*bytes, *decryptKey);
    }
    if (!bytes) {
        LogInfo("GameEnginePropertyList: Can't decrypt file");
        return false;
    }
    return LoadDocument(*bytes, file.string());
}

bool GameEnginePropertyList::SaveToFile(const std::filesystem::path& file,
                                        std::optional<std::string_view> encryptKey) const {
    std::optional<std::string> bytes = ToXml();
    if (encryptKey) {
        GameEngineCrypt::Initialize();
        bytes = GameEngineCrypt::encrypt(*bytes, *encryptKey);
    }
    if (bytes && GameEngineStorage::WriteToFileAtomically(file, *bytes)) return true;

    GetPlatform().ShowToast("Failed to save game data. Check if you have enough space in your internal storage.");
    return false;
}

}  // namespace fw
