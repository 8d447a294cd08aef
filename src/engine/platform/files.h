#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

/// A file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Up to `limit` bytes from the start of a file, or nothing when it cannot be read (errno says why).
std::optional<std::string> ReadStart(const std::filesystem::path& file, size_t limit);

/// Replaces the file through "<file>.tmp", so that a crash leaves either the old or the new content. Makes missing
/// folders. Throws std::system_error, with the old content kept.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace fw
