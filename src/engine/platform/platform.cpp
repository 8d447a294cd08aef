#include "engine/platform/platform.h"

#include <cerrno>
#include <random>
#include <system_error>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/url.h"
#include "engine/platform/files.h"
#include "engine/scene/runtime.h"

namespace fw {
namespace {

constexpr std::string_view kDeviceIdFile = "device-id";
constexpr int kDeviceIdDigits = 32;

void PrepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw std::system_error(error, "cannot write to the folder " + folder.string());
}

std::string NewDeviceId() {
    // A run on the virtual clock must repeat. It draws from a copy, which leaves the game's own stream where it was.
    if (WallClock().IsVirtual()) return Random(~Random(GameRandom()).Next()).Hex(kDeviceIdDigits);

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
    deviceId = Trim(ReadFile(file).value_or(""));
    if (!deviceId.empty()) return deviceId;

    deviceId = NewDeviceId();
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
