#pragma once

#include <filesystem>
#include <memory>

#include "online/local/configuration_host.h"
#include "online/local/faults.h"

namespace fw::online {

struct LocalServiceSettings {
    std::filesystem::path database;  // empty: in memory, for this run only
    uint64_t seed = 1;
    std::shared_ptr<Faults> faults = std::make_shared<Faults>();
    PictureProvider pictures;
};

/// Installs a local stand-in for every outside service. Each is found by its interface and, for tests and tools, by
/// its own class: `Service<Backend>()` is `Service<LocalBackend>()`. Throws a DataError for a mistake in `data/`.
void InstallLocalServices(const LocalServiceSettings& settings);

}  // namespace fw::online
