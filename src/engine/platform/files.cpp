#include "engine/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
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

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    if (!stream.read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

std::optional<std::string> ReadStart(const fs::path& file, size_t limit) {
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) return std::nullopt;
    std::string bytes(limit, '\0');
    bytes.resize(std::fread(bytes.data(), 1, limit, stream.get()));
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}

fs::path DamagedPathOf(const fs::path& file) {
    return file.string() + ".damaged";
}

void MoveAside(const fs::path& file) {
    const fs::path aside = DamagedPathOf(file);
    std::error_code error;
    // Removing a folder fails unless it is empty, and a rename cannot replace an empty folder by a file.
    if (fs::is_directory(fs::symlink_status(aside, error))) fs::remove(aside, error);
    fs::rename(file, aside, error);
    if (!error) return;
    const bool isInTheWay = error == std::errc::directory_not_empty || error == std::errc::file_exists ||
                            error == std::errc::is_a_directory || error == std::errc::not_a_directory;
    throw std::system_error(error, isInTheWay ? aside.string() + " is in the way"
                                              : "cannot move " + file.string() + " to " + aside.string());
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
