#pragma once

#include <filesystem>
#include <string>

namespace fw::online {

/// The one person whom a local identity service knows. Give two devices the same secret and they are the same person.
class LocalIdentity {
public:
    LocalIdentity(std::filesystem::path secretFile, std::string name)
        : name(std::move(name)), secretFile(std::move(secretFile)) {}

    std::string name;
    bool cancelsLogin = false;

    /// Made on first use and kept in the file.
    const std::string& Secret() const;
    void SetSecret(std::string value) { secret = std::move(value); }
    std::string PublicId() const;

private:
    std::filesystem::path secretFile;
    mutable std::string secret;
};

}  // namespace fw::online
