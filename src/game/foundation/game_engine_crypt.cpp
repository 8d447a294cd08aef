/*
 * Enciphers and deciphers text with AES in ECB mode, and converts to and from Base64. Both
 * directions share one routine that takes whole blocks, so encrypting first fills the text up and
 * decrypting cuts the filling off afterwards. The last byte of the filling holds its length, and
 * the two methods must agree on that. Most failures come back as an empty optional, while the
 * conversion from Base64 to ASCII throws.
 */
#include "game/foundation/game_engine_crypt.h"

#include <cctype>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/text.h"
#include "game/foundation/game_engine_property_list.h"

namespace fw {
namespace {

constexpr size_t kBlockBytes = 16;
constexpr size_t kBase64GroupBytes = 3;
constexpr size_t kBase64GroupCharacters = 4;
constexpr char32_t kLastAscii = 0x7F;

// The values are passed on as the library's own flag, where 0 deciphers and 1 enciphers, so the
// order must stay.
enum class Direction { Decipher, Encipher };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const EVP_CIPHER* CipherFor(std::string_view key) {
    // The key's length picks the cipher: 16, 24 or 32 bytes. Any other length gives null, which
    // RunCipher turns into a failure.
    for (const EVP_CIPHER* cipher : {EVP_aes_128_ecb(), EVP_aes_192_ecb(), EVP_aes_256_ecb()})
        if (size_t(EVP_CIPHER_key_length(cipher)) == key.size()) return cipher;
    return nullptr;
}

/// Works on whole blocks, since the library's own padding is of another kind.
std::optional<std::string> RunCipher(std::string_view blocks, std::string_view key, Direction direction) {
    const EVP_CIPHER* cipher = CipherFor(key);
    // Refusing empty input also means that a result has at least one block, so decrypt can read
    // its last byte.
    if (!cipher || blocks.empty() || blocks.size() % kBlockBytes != 0) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string result(blocks.size(), '\0');
    int written = 0;
    // Padding can be set once the context has its cipher. With it off, the update writes out every
    // whole block, so no final call is needed, and the size test below confirms it.
    const bool worked =
        context && EVP_CipherInit_ex(context.get(), cipher, nullptr, BytesOf(key), nullptr, int(direction)) &&
        EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
        EVP_CipherUpdate(context.get(), WritableBytesOf(result), &written, BytesOf(blocks), int(blocks.size()));
    if (!worked || size_t(written) != result.size()) return std::nullopt;
    return result;
}

template <class Text>
std::string AsciiOnly(const Text& characters) {
    std::string ascii;
    // Serves both code points and plain bytes. Where char is signed, a byte such as 0xE9 is
    // negative and becomes a huge char32_t, so it still ends up as a question mark.
    for (const auto character : characters) ascii += char32_t(character) <= kLastAscii ? char(character) : '?';
    return ascii;
}

}  // namespace

std::optional<std::string> GameEngineCrypt::encrypt(std::string_view toEncrypt, std::string_view key) {
    // The filling is 1 to 16 bytes long: 5 bytes of text get 11, and 16 bytes get a whole block
    // more, so there is room for the length in every case.
    std::string padding(kBlockBytes - toEncrypt.size() % kBlockBytes, '\0');
    if (RAND_bytes(WritableBytesOf(padding), int(padding.size())) != 1) return std::nullopt;
    // Must follow the random fill, which would otherwise overwrite the length.
    padding.back() = char(padding.size());
    return RunCipher(std::string(toEncrypt) + padding, key, Direction::Encipher);
}

std::optional<std::string> GameEngineCrypt::decrypt(std::string_view toEncryptArray, std::string_view key) {
    std::optional<std::string> text = RunCipher(toEncryptArray, key, Direction::Decipher);
    if (!text) return std::nullopt;
    const size_t paddingBytes = static_cast<unsigned char>(text->back());
    // The other filling bytes are random, so the length is the one thing that can be tested. A
    // block that ends in 11 leaves 5 bytes of text.
    if (paddingBytes < 1 || paddingBytes > kBlockBytes) return std::nullopt;
    text->resize(text->size() - paddingBytes);
    return text;
}

std::optional<std::string> GameEngineCrypt::decryptWholeBlocks(std::string_view cipherText, std::string_view key) {
    // Drops an incomplete block at the end, so 37 bytes are read as 32. Any filling stays in the
    // result, unlike in decrypt.
    return RunCipher(cipherText.substr(0, cipherText.size() - cipherText.size() % kBlockBytes), key,
                     Direction::Decipher);
}

std::string GameEngineCrypt::ToBase64(std::string_view asciiText) {
    // Decoding first makes a character of several bytes one question mark instead of one for each
    // byte.
    return EncodeBase64(AsciiOnly(DecodeUtf8(asciiText)));
}

std::string GameEngineCrypt::FromBase64(std::string_view base64Text) {
    const std::optional<std::string> bytes = DecodeBase64(base64Text);
    if (!bytes) throw FormatError("the text is not Base64");
    return AsciiOnly(*bytes);
}

std::string EncodeBase64(std::string_view bytes) {
    // Rounds up to whole groups: 4 bytes make 2 groups, so 8 characters and a ninth for the
    // terminator, which the resize then cuts off.
    const size_t groups = (bytes.size() + kBase64GroupBytes - 1) / kBase64GroupBytes;
    std::string text(groups * kBase64GroupCharacters + 1, '\0');  // the library adds a terminator
    text.resize(size_t(EVP_EncodeBlock(WritableBytesOf(text), BytesOf(bytes), int(bytes.size()))));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string packed(text);
    // Spaces and line breaks must go first, or they would upset the count of characters per group.
    std::erase_if(packed, [](unsigned char character) { return std::isspace(character); });

    // The library takes "=" for a zero wherever it stands.
    const size_t padding = packed.size() - std::min(packed.find('='), packed.size());
    // The padding is counted from the first "=" to the end. "QQ==" gives 2 and passes, while
    // "Q=Q=" gives 3 and is refused.
    const bool isPaddedWell = padding < kBase64GroupBytes && packed.ends_with(std::string(padding, '='));
    if (!isPaddedWell || packed.size() % kBase64GroupCharacters != 0) return std::nullopt;

    std::string bytes(packed.size() / kBase64GroupCharacters * kBase64GroupBytes, '\0');
    const int written = EVP_DecodeBlock(WritableBytesOf(bytes), BytesOf(packed), int(packed.size()));
    if (written != int(bytes.size())) return std::nullopt;
    // The library writes 3 bytes for every 4 characters, with zeros for the padding. "QQ==" yields
    // 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace fw
