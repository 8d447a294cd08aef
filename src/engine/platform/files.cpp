#include "engine/platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace fw {
namespace {

namespace fs = std::filesystem;

void WriteThroughToDisk(const fs::path& file, std::string_view bytes) {
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "wb"), &std::fclose);
    const bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                         std::fflush(stream.get()) == 0 && fdatasync(fileno(stream.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
}

/// Up to `limit` bytes, to the end of the file when there are fewer. Nothing when it cannot be read, with errno kept
/// past the closing, which may set it again.
std::optional<std::string> ReadUpTo(const fs::path& file, size_t limit) {
    FILE* const stream = std::fopen(file.c_str(), "rb");
    if (!stream) return std::nullopt;
    constexpr size_t kChunk = 64 * 1024;  // bytes
    std::string bytes;
    while (bytes.size() < limit && !std::feof(stream) && !std::ferror(stream)) {
        const size_t start = bytes.size();
        bytes.resize(start + std::min(kChunk, limit - start));
        bytes.resize(start + std::fread(bytes.data() + start, 1, bytes.size() - start, stream));
    }
    const int failure = std::ferror(stream) ? errno : 0;
    std::fclose(stream);
    if (!failure) return bytes;
    errno = failure;
    return std::nullopt;
}

/// Removes an empty folder at the damaged path, which a file cannot replace, and answers whether a file may now take
/// the path. An older damaged file makes room by itself, as a rename replaces it.
bool MakeRoomAside(const fs::path& aside) {
    std::error_code error;
    // Removing a folder fails unless it is empty; one gone meanwhile leaves room too.
    return !fs::is_directory(fs::symlink_status(aside, error)) || fs::remove(aside, error) || !error;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    return ReadUpTo(file, std::numeric_limits<size_t>::max());
}

std::optional<std::string> ReadStart(const fs::path& file, size_t limit) {
    return ReadUpTo(file, limit);
}

fs::path DamagedPathOf(const fs::path& file) {
    return file.string() + ".damaged";
}

void MoveAside(const fs::path& file) {
    const fs::path aside = DamagedPathOf(file);
    // Whatever is still in the way, the rename names.
    MakeRoomAside(aside);
    std::error_code error;
    fs::rename(file, aside, error);
    if (!error) return;
    const bool isInTheWay = error == std::errc::directory_not_empty || error == std::errc::file_exists ||
                            error == std::errc::is_a_directory || error == std::errc::not_a_directory;
    throw std::system_error(error, isInTheWay ? aside.string() + " is in the way"
                                              : "cannot move " + file.string() + " to " + aside.string());
}

void CopyAside(const fs::path& file, std::string_view bytes) {
    const fs::path aside = DamagedPathOf(file);
    if (!MakeRoomAside(aside))
        throw std::system_error(std::make_error_code(std::errc::is_a_directory), aside.string() + " is in the way");
    WriteFileAtomically(aside, bytes);
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".tmp";
    try {
        WriteThroughToDisk(draft, bytes);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

}  // namespace fw
