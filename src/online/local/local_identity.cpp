/*
 * Derives a public id from a secret that is kept in a file, and so stays the same between runs.
 */
#include "online/local/local_identity.h"

#include "engine/platform/files.h"
#include "online/local/server/credential.h"
#include "online/local/server/secrets.h"

namespace fw::online {

const std::string& LocalIdentity::Secret() const {
    // A non-empty value from SetSecret wins over the file and is not written to it. An empty file
    // counts as a missing one.
    if (secret.empty()) secret = ReadFile(secretFile).value_or("");
    if (secret.empty()) {
        secret = NewSecret();
        WriteFileAtomically(secretFile, secret);
    }
    return secret;
}

std::string LocalIdentity::PublicId() const {
    return Credential{Secret()}.PublicId();
}

}  // namespace fw::online
