#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

/// A file's bytes, or nothing when it cannot be read (errno says why). Read to its end, as a file of the system's
/// own may have more than its size says.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Up to `limit` bytes from the start of a file, or nothing when it cannot be read (errno says why).
std::optional<std::string> ReadStart(const std::filesystem::path& file, size_t limit);

/// Where a damaged file is kept, beside its own: "<file>.damaged".
std::filesystem::path DamagedPathOf(const std::filesystem::path& file);

/// Moves a damaged file or folder to DamagedPathOf(file), in place of an older damaged file or an empty folder. A
/// folder that holds anything, or a file in the way of a folder, is kept, and so the file stays where it is. Throws
/// std::system_error naming the damaged path.
void MoveAside(const std::filesystem::path& file);

/// Writes a damaged file's bytes to DamagedPathOf(file), by the same rule for what lies there: an older damaged file is
/// replaced and an empty folder removed, and a folder that holds anything is in the way. Throws std::system_error
/// naming the path that it could not write.
void CopyAside(const std::filesystem::path& file, std::string_view bytes);

/// Replaces the file through "<file>.tmp", so that a crash leaves either the old or the new content. Makes missing
/// folders. Throws std::system_error, with the old content kept.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace fw
