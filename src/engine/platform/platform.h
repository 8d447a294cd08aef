#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

#include "engine/core/event.h"
#include "engine/core/temp_folder.h"

namespace fw {

/// What lies outside the game's window. Tests and the driver have none.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual bool OpenInBrowser(const std::string& address) = 0;
};

struct PlatformSettings {
    std::filesystem::path filesFolder;   // empty: a temporary folder that ends with the run
    std::vector<std::string> arguments;  // the command line, without the program
    std::string packageId = "org.freewheel.game";
    std::filesystem::path machineIdFile = "/etc/machine-id";  // names the machine, for a new device id
    uid_t user = getuid();                                    // whose device id it is, of those who share the machine
    bool isTv = false;
    Desktop* desktop = nullptr;  // outlives the run
};

/// The device that the game runs on.
class Platform {
public:
    /// Makes the files folder, and throws when it cannot be written to.
    explicit Platform(PlatformSettings settings = {});

    /// Holds everything that the game keeps between runs.
    const std::filesystem::path& FilesFolder() const { return settings.filesFolder; }
    const std::string& PackageId() const { return settings.packageId; }
    const std::vector<std::string>& Arguments() const { return settings.arguments; }
    bool HasArgument(std::string_view argument) const;
    bool IsTv() const { return settings.isTv; }

    /// Made once and kept in the files folder as "device-id". A new id is derived from the machine's id, the user and
    /// the package, so that a lost file brings back the same account; without a machine id it is random, and on the
    /// virtual clock it comes from the seed. A file that is not of an id's form is never used: it is moved aside as
    /// "device-id.damaged", and a new id takes its place. A file that cannot be read, as on a disk error, is left as
    /// it is for the next run, and this one goes on with a new id that is not kept.
    const std::string& DeviceId();
    std::string DeviceModel() const;
    std::string OperatingSystem() const;

    /// A file of the player's that is there but could not be read, or whose damaged bytes could not be kept aside, may
    /// still hold what he has earned: no save of this run writes over it, and the next run reads it again.
    void HoldBack(const std::filesystem::path& file) { heldBack.insert(file); }
    bool IsHeldBack(const std::filesystem::path& file) const { return heldBack.contains(file); }

    /// A short notice above everything else. Whoever listens to `onToast` draws it.
    void ShowToast(const std::string& text);
    Event<const std::string&> onToast;

    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    /// Hands an http or https address to the browser, never through a shell. Refuses any other with a warning.
    bool OpenAddress(const std::string& address);
    /// The addresses accepted so far. Without a desktop they go nowhere else.
    const std::vector<std::string>& OpenedAddresses() const { return openedAddresses; }

private:
    PlatformSettings settings;
    std::optional<TempFolder> temporaryFolder;
    std::string deviceId;
    std::set<std::filesystem::path> heldBack;
    std::string clipboard;
    std::vector<std::string> openedAddresses;
};

/// The running game's platform.
Platform& GetPlatform();

}  // namespace fw
