#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "game/foundation/game_engine_crypt.h"
#include "game/foundation/game_engine_property_list.h"
#include "game/foundation/game_engine_storage.h"

namespace fw {
namespace {

std::string Count(size_t count, std::string_view one, std::string_view many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

std::string WhatIsKept(GameEnginePropertyList::Intake intake, int valuesLeftOut, bool isFollowedByMore,
                       size_t entriesKept) {
    if (intake == GameEnginePropertyList::Intake::Broken)
        return entriesKept == 0
                   ? std::string("nothing could be read from it")
                   : Count(entriesKept, "entry before the fault is kept", "entries before the fault are kept");

    const std::string after = "the damage lies after the end of the document";
    if (valuesLeftOut == 0) return fmt::format("{}, so every entry is kept ({} in all)", after, entriesKept);
    const std::string leftOut =
        Count(size_t(valuesLeftOut), "value that could not be read is", "values that could not be read are") +
        " left out";
    return fmt::format("{}{}; {}", isFollowedByMore ? after + ", and " : "", leftOut,
                       Count(entriesKept, "entry is kept", "entries are kept"));
}

/// Keeps a file that may hold what the player earned where and as it is, for the next run to read again.
void HoldBack(const std::filesystem::path& file, const std::string& why) {
    GetPlatform().HoldBack(file);
    LogWarning("GameEnginePropertyList: '{}' {}; it is left as it is, and this run writes nothing over it",
               file.string(), why);
}

/// The newest damaged copy of a file, beside it, so that the save that follows a failed load loses nothing for good.
/// Where no copy can be kept, the damaged file itself is kept instead.
void KeepDamagedCopy(const std::filesystem::path& file, std::string_view bytes, const std::string& whatIsKept) {
    const std::filesystem::path copy = DamagedPathOf(file);
    try {
        CopyAside(file, bytes);
    } catch (const std::system_error& error) {
        return HoldBack(file, fmt::format("could not be read whole, and copying it to '{}' failed: {}", copy.string(),
                                          error.what()));
    }
    LogWarning("GameEnginePropertyList: '{}' could not be read whole, so it is copied to '{}'; {}", file.string(),
               copy.string(), whatIsKept);
}

/// A folder or anything else but a plain file in the file's place is in the way of every save, so it is moved aside.
void MoveUnreadableAside(const std::filesystem::path& file) {
    try {
        MoveAside(file);
    } catch (const std::system_error& error) {
        LogError("GameEnginePropertyList: '{}' cannot be read, and moving it aside failed: {}", file.string(),
                 error.what());
        return;
    }
    LogWarning("GameEnginePropertyList: '{}' cannot be read, so it is moved to '{}'", file.string(),
               DamagedPathOf(file).string());
}

}  // namespace

GameEnginePropertyList::Intake GameEnginePropertyList::LoadFromFile(const std::filesystem::path& file,
                                                                    std::optional<std::string_view> decryptKey) {
    Clear();
    // Only a file that is not there means a new player. One that is there but cannot be read may hold his save.
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) {
        LogInfo("GameEnginePropertyList: File not found: '{}'", file.string());
        return Intake::Broken;
    }
    if (error) {
        HoldBack(file, "cannot be looked at: " + error.message());
        return Intake::Broken;
    }
    if (type != std::filesystem::file_type::regular) {
        MoveUnreadableAside(file);
        return Intake::Broken;
    }
    const std::optional<std::string> bytes = ReadFile(file);
    if (!bytes) {
        HoldBack(file, fmt::format("cannot be read: {}", std::strerror(errno)));
        return Intake::Broken;
    }

    Reading reading;
    if (!bytes->empty()) reading = decryptKey ? LoadCiphered(*bytes, *decryptKey, file) : LoadDocument(*bytes, file);
    if (reading.intake != Intake::Whole)
        KeepDamagedCopy(file, *bytes,
                        WhatIsKept(reading.intake, reading.valuesLeftOut, reading.isFollowedByMore, Entries().size()));
    return reading.intake;
}

GameEnginePropertyList::Reading GameEnginePropertyList::LoadCiphered(std::string_view bytes, std::string_view key,
                                                                     const std::filesystem::path& file) {
    GameEngineCrypt::Initialize();  // the cipher is a service, made for the first file that needs it
    const std::optional<std::string> text = GameEngineCrypt::decrypt(bytes, key);
    if (text) {
        const Reading reading = LoadDocument(*text, file.string());
        if (reading.intake != Intake::Broken) return reading;
        // Cut on a block boundary, a file can end on a byte that passes for padding: then every block is text.
        Clear();
    } else {
        LogInfo("GameEnginePropertyList: Can't decrypt file");
    }
    const std::optional<std::string> blocks = GameEngineCrypt::decryptWholeBlocks(bytes, key);
    return blocks ? LoadDocument(*blocks, file.string()) : Reading{};
}

bool GameEnginePropertyList::SaveToFile(const std::filesystem::path& file,
                                        std::optional<std::string_view> encryptKey) const {
    if (GetPlatform().IsHeldBack(file)) {
        LogInfo("GameEnginePropertyList: nothing is written to '{}', which is left as it was found", file.string());
        return false;
    }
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
