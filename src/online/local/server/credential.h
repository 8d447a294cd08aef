#pragma once

#include <optional>
#include <string>

namespace fw::online {

/// What the local identity services hand out as a token or code, and the backend takes as proof.
struct Credential {
    std::string secret;  // known only to the device
    std::string nonce;   // makes each code different
    std::string name;

    static std::optional<Credential> Parse(const std::string& token);
    std::string Token() const;
    /// The id that others may see. The secret cannot be told from it.
    std::string PublicId() const;
};

}  // namespace fw::online
