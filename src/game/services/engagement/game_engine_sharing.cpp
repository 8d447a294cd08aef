/*
 * Passes a subject and a text to the share sheet, with or without a picture. A texture is first
 * encoded as PNG and written to the files folder, because the sheet is given a path and not the
 * pixels.
 */
#include "game/services/engagement/game_engine_sharing.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/render/texture.h"
#include "engine/scene/runtime.h"
#include "online/share_sheet.h"

namespace fw {
namespace {

constexpr const char* kChooserTitle = "Choose app to share with";

}  // namespace

void GameEngineSharing::ShareText(const std::string& subject, const std::string& text) {
    Service<online::ShareSheet>().Share({subject, text, kChooserTitle, std::nullopt});
}

void GameEngineSharing::ShareTexture2D(const std::string& subject, const std::string& text, const Texture& texture) {
    // The name is fixed, so each shared picture replaces the one before and they do not pile up.
    const std::filesystem::path file = GetPlatform().FilesFolder() / "shareImage.png";
    try {
        WriteFileAtomically(file, texture.EncodePng());
    } catch (const std::system_error& failure) {
        return LogError("GameEngineSharing: cannot write the picture: {}", failure.what());
    }
    Service<online::ShareSheet>().Share({subject, text, kChooserTitle, file});
}

}  // namespace fw
