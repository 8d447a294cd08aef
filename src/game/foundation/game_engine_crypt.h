#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// AES in ECB mode with ISO 10126 padding. It keeps casual eyes out of saved files; it does not authenticate them.
class GameEngineCrypt : public GameEngineSingleton<GameEngineCrypt> {
public:
    static constexpr TemplateAttribute kTemplate{};

    /// The key is used as it stands and must be 16, 24 or 32 bytes long. Both answer nothing on any failure.
    static std::optional<std::string> encrypt(std::string_view toEncrypt, std::string_view key);
    static std::optional<std::string> decrypt(std::string_view toEncryptArray, std::string_view key);
    /// What can be had of a cipher text that was cut short: its whole blocks deciphered, with nothing taken for
    /// padding.
    static std::optional<std::string> decryptWholeBlocks(std::string_view cipherText, std::string_view key);

    /// Characters outside ASCII become "?". FromBase64 throws FormatError for anything but Base64.
    static std::string ToBase64(std::string_view asciiText);
    static std::string FromBase64(std::string_view base64Text);
};

std::string EncodeBase64(std::string_view bytes);
/// Passes over white space.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace fw
