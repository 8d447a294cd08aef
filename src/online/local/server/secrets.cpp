/*
 * Makes random secrets, and turns secrets and passwords into text that can be stored. Secrets get
 * a fast hash without a key, passwords a slow one with a salt. Each public function sets up
 * libsodium first, so callers need no start-up step.
 */
#include "online/local/server/secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

namespace fw::online {
namespace {

using Bytes = std::array<unsigned char, 32>;

void StartSodium() {
    // Repeated calls are fine: sodium_init returns 1 once the library is ready, and only a
    // negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("the system has no source of randomness");
}

std::string ToHex(const Bytes& bytes) {
    // The padding writes byte 10 as 0a, so 32 bytes always make 64 digits.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string NewSecret() {
    StartSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

std::string Fingerprint(std::string_view secret) {
    StartSodium();
    Bytes hash;
    // With no key or salt, the same secret always gives the same fingerprint, which can then be
    // compared with a stored one.
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return ToHex(hash);
}

std::string HashPassword(std::string_view password) {
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash;
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("there is not enough memory to hash a password");
    // The text ends in a zero byte and carries its own salt and cost settings, so VerifyPassword
    // needs nothing else.
    return hash.data();
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace fw::online
