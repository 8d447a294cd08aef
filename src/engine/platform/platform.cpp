#include "engine/platform/platform.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/url.h"
#include "engine/platform/files.h"
#include "engine/scene/runtime.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDeviceIdFile = "device-id";
constexpr int kDeviceIdDigits = 32;
// An id with room for white space around it. A file may be any size, so no more than this is ever read.
constexpr size_t kLongestDeviceIdFile = 64;  // bytes
constexpr size_t kMachineIdDigits = 32;
constexpr size_t kLongestMachineIdFile = 64;  // bytes

/// What the files folder holds as the device id: the id, what is wrong with it, why it could not be read, or none of
/// these when there is none.
struct StoredDeviceId {
    std::string id;
    std::string damage;
    std::string failure;  // the file may still hold the id, so it is left for the next run to read
};

void PrepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::system_error(error, "cannot write to the folder " + folder.string());
}

bool IsLowerHex(std::string_view text, size_t digits) {
    return text.size() == digits && text.find_first_not_of("0123456789abcdef") == text.npos;
}

StoredDeviceId ReadDeviceId(const fs::path& file) {
    std::error_code error;
    const fs::file_type type = fs::status(file, error).type();
    if (type == fs::file_type::not_found) return {};
    if (error) return {.failure = "cannot be looked at: " + error.message()};
    if (type == fs::file_type::directory) return {.damage = "is a folder"};
    if (type != fs::file_type::regular) return {.damage = "is not a plain file"};

    const std::optional<std::string> bytes = ReadStart(file, kLongestDeviceIdFile + 1);
    if (!bytes) return {.failure = fmt::format("cannot be read: {}", std::strerror(errno))};
    if (bytes->empty()) return {.damage = "is empty"};
    if (bytes->size() > kLongestDeviceIdFile) return {.damage = "is longer than an id"};
    const std::string_view id = Trim(*bytes);
    if (!IsLowerHex(id, kDeviceIdDigits)) return {.damage = "does not hold 32 lowercase hex digits"};
    return {.id = std::string(id)};
}

/// Keeps the damaged file for whoever looks into a lost account, in place of the one kept before.
bool MoveDamagedIdAside(const fs::path& file, std::string_view damage) {
    try {
        MoveAside(file);
    } catch (const std::system_error& error) {
        LogError(
            "Platform: the device id file {} {} and cannot be moved aside ({}); the new device id will not "
            "outlast this run",
            file.string(), damage, error.what());
        return false;
    }
    LogWarning("Platform: the device id file {} {}; moved it to {} and made a new device id", file.string(), damage,
               DamagedPathOf(file).string());
    return true;
}

/// The machine's 16 bytes, or nothing where it has no id: the file is missing or unreadable, or holds anything but
/// 32 lowercase hex digits, or zeros, which stand for an id not yet made.
std::optional<std::string> ReadMachineKey(const fs::path& file) {
    const std::optional<std::string> bytes = ReadStart(file, kLongestMachineIdFile + 1);
    if (!bytes || bytes->size() > kLongestMachineIdFile) return std::nullopt;
    const std::string_view digits = Trim(*bytes);
    if (!IsLowerHex(digits, kMachineIdDigits) || digits.find_first_not_of('0') == digits.npos) return std::nullopt;

    std::string key;
    for (size_t at = 0; at < digits.size(); at += 2)
        key += char(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
    return key;
}

/// The first 16 bytes of an HMAC-SHA256 that the machine's id keys, over the user and the package: the same for
/// every install of one user on one machine, and no clue to the machine's id itself.
std::optional<std::string> DeriveDeviceId(const PlatformSettings& settings) {
    const std::optional<std::string> key = ReadMachineKey(settings.machineIdFile);
    if (!key) return std::nullopt;

    // The user's number ends at the first ':', so no two pairs give the same text.
    const std::string message = fmt::format("{}:{}", settings.user, settings.packageId);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key->data(), int(key->size()), reinterpret_cast<const unsigned char*>(message.data()),
              message.size(), digest, &size))
        return std::nullopt;

    std::string id;
    for (int i = 0; i < kDeviceIdDigits / 2; ++i) id += fmt::format("{:02x}", digest[i]);
    return id;
}

std::string NewDeviceId(const PlatformSettings& settings) {
    // A run on the virtual clock must repeat. It draws from a copy, which leaves the game's own stream where it was.
    if (WallClock().IsVirtual()) return Random(~Random(GameRandom()).Next()).Hex(kDeviceIdDigits);

    if (std::optional<std::string> derived = DeriveDeviceId(settings)) return std::move(*derived);
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

utsname DescribeSystem() {
    utsname system{};
    uname(&system);
    return system;
}

}  // namespace

Platform::Platform(PlatformSettings platformSettings) : settings(std::move(platformSettings)) {
    if (settings.filesFolder.empty()) settings.filesFolder = temporaryFolder.emplace().Path();
    PrepareFolder(settings.filesFolder);
}

bool Platform::HasArgument(std::string_view argument) const {
    return std::ranges::find(settings.arguments, argument) != settings.arguments.end();
}

const std::string& Platform::DeviceId() {
    if (!deviceId.empty()) return deviceId;

    const auto file = FilesFolder() / kDeviceIdFile;
    StoredDeviceId stored = ReadDeviceId(file);
    if (!stored.id.empty()) return deviceId = std::move(stored.id);

    deviceId = NewDeviceId(settings);
    if (!stored.failure.empty()) {
        LogWarning(
            "Platform: the device id file {} {}; it is left as it is, and the new device id will not outlast "
            "this run",
            file.string(), stored.failure);
        return deviceId;
    }
    if (!stored.damage.empty() && !MoveDamagedIdAside(file, stored.damage)) return deviceId;
    try {
        WriteFileAtomically(file, deviceId + "\n");
    } catch (const std::system_error& error) {
        LogError("Platform: the device id will not outlast this run: {}", error.what());
    }
    return deviceId;
}

std::string Platform::DeviceModel() const {
    return fmt::format("{} {}", IsTv() ? "TV" : "PC", DescribeSystem().machine);
}

std::string Platform::OperatingSystem() const {
    const utsname system = DescribeSystem();
    return fmt::format("{} {}", system.sysname, system.release);
}

void Platform::ShowToast(const std::string& text) {
    LogInfo("Platform: toast \"{}\"", text);
    onToast.Raise(text);
}

std::string Platform::Clipboard() const {
    return settings.desktop ? settings.desktop->Clipboard() : clipboard;
}

void Platform::SetClipboard(const std::string& text) {
    clipboard = text;
    if (settings.desktop) settings.desktop->SetClipboard(text);
}

bool Platform::OpenAddress(const std::string& address) {
    const std::string escaped = EscapeAddress(address);
    if (!Url::Parse(escaped)) {
        LogWarning("Platform: '{}' is not a web address", escaped);
        return false;
    }
    openedAddresses.push_back(escaped);
    return !settings.desktop || settings.desktop->OpenInBrowser(escaped);
}

Platform& GetPlatform() {
    return Service<Platform>();
}

}  // namespace fw
