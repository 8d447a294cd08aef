#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

/// Two to four numbers joined by dots. A missing one ranks below any other, so "1.2" comes before "1.2.0".
class Version {
public:
    /// Throws FormatError.
    explicit Version(std::string_view text);
    static std::optional<Version> TryParse(std::string_view text);

    /// Without blanks or leading zeros.
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    Version() = default;

    std::vector<int> numbers;
};

}  // namespace fw
