/*
 * Packs a credential into one text with a line for each field, and unpacks it again.
 */
#include "online/local/server/credential.h"

#include "engine/core/text.h"
#include "online/local/server/secrets.h"

namespace fw::online {
namespace {

constexpr size_t kPublicIdDigits = 16;

}  // namespace

std::optional<Credential> Credential::Parse(const std::string& token) {
    const std::vector<std::string> pieces = Split(token, '\n');
    // Only the secret must be filled; a nonce or name may be empty.
    if (pieces.size() != 3 || pieces[0].empty()) return std::nullopt;
    return Credential{pieces[0], pieces[1], pieces[2]};
}

std::string Credential::Token() const {
    return Join({secret, nonce, name}, "\n");
}

// Leaves out the nonce and name, so every code from one secret gives the same id.
std::string Credential::PublicId() const {
    return Fingerprint(secret).substr(0, kPublicIdDigits);
}

}  // namespace fw::online
