#pragma once

#include <string>
#include <string_view>

namespace fw::online {

/// 256 random bits as hex digits, from the system rather than from any seed.
std::string NewSecret();
/// What is stored in place of a secret that is too long to guess.
std::string Fingerprint(std::string_view secret);

/// A salted Argon2id hash. Both are slow on purpose.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);

}  // namespace fw::online
