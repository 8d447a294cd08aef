#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/render/material.h"
#include "game/foundation/game_engine_crypt.h"
#include "game/foundation/game_engine_misc.h"
#include "game/foundation/game_engine_texture_scale.h"

namespace fw::GameEngineMisc {
namespace {

constexpr int kShrinkSteps = 10;

std::filesystem::path PathOf(std::string_view fileName) {
    return GetPlatform().FilesFolder() / std::filesystem::path(fileName).relative_path();
}

std::optional<std::string> EncodeWithin(Texture working, bool jpeg, int maxLength) {
    const Vec2 fullSize = working.Size();
    for (int step = kShrinkSteps; step >= 1; --step) {
        const float scale = float(step) / kShrinkSteps;
        const bool isReduced = step < kShrinkSteps;
        if (isReduced) GameEngineTextureScale::Bilinear(working, int(fullSize.x * scale), int(fullSize.y * scale));

        std::string text = EncodeBase64(jpeg ? working.EncodeJpeg() : working.EncodePng());
        if (maxLength <= 0 || text.size() <= size_t(maxLength)) {
            if (isReduced)
                LogInfo("TextureToString: image was too big, scaled down by {}, final size: {}", FormatReal(scale),
                        text.size());
            return text;
        }
        LogInfo("TextureToString: image to big ( {}), allowed is {}, scale down...", text.size(), maxLength);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TextureToString(const TexturePtr& texture, PixelFormat format, bool jpeg, int maxLength) {
    if (!texture) return std::nullopt;
    try {
        Texture copy = *texture;
        if (format == PixelFormat::RGB24)
            for (Color32& pixel : copy.EditPixels()) pixel.a = UINT8_MAX;
        return EncodeWithin(std::move(copy), jpeg, maxLength);
    } catch (const std::exception& error) {
        LogError("GameEngineMisc: TextureToString failed with {}", error.what());
        return std::nullopt;
    }
}

TexturePtr StringToTexture(std::string_view base64Text) {
    const std::optional<std::string> bytes = DecodeBase64(base64Text);
    return bytes && !bytes->empty() ? Texture::Decode(*bytes) : nullptr;
}

SpritePtr StringToSprite(std::string_view base64Text) {
    const TexturePtr texture = StringToTexture(base64Text);
    return texture ? Sprite::FromTexture(texture, {0, 0}) : nullptr;
}

void SaveTextureToFile(const TexturePtr& texture, std::string_view fileName) {
    if (!texture) return;
    try {
        WriteFileAtomically(PathOf(fileName), texture->EncodePng());
    } catch (const std::exception&) {
        // These files are only copies of pictures that can be had again.
    }
}

TexturePtr LoadTextureFromFile(std::string_view fileName) {
    return Texture::Load(PathOf(fileName));
}

void RemoveTexture(std::string_view fileName) {
    std::error_code ignored;
    std::filesystem::remove(PathOf(fileName), ignored);
}

void SpriteFromAtlasToMaterial(const Sprite& sprite, Material& material) {
    material.texture = sprite.texture;
    material.textureOffset = sprite.Uv().Min();
    material.textureScale = sprite.Uv().Size();
}

}  // namespace fw::GameEngineMisc
