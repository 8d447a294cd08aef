#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fw {

/// An http or https address, taken apart.
struct Url {
    std::string host;   // in lower case, without the port
    std::string path;   // begins with "/"; escapes are resolved
    std::string query;  // without the "?"

    /// Answers nothing for a malformed address or any other scheme.
    static std::optional<Url> Parse(const std::string& address);
};

/// Percent-escapes what may not stand in an address, such as blanks. Its punctuation and existing escapes stay.
std::string EscapeAddress(std::string_view address);

}  // namespace fw
