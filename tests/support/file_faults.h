#pragma once

#include <filesystem>
#include <string>

#include <sys/resource.h>

namespace fw {

/// What lies at a path, to tell whether anything there changed: a file's bytes, a link's target, a folder's entries.
std::string Describe(const std::filesystem::path& path);

/// While it lives no file can be opened (EMFILE): the soft limit on descriptors stops at the lowest free one. Nothing
/// else may need a descriptor meanwhile.
class NoFreeDescriptor {
public:
    NoFreeDescriptor();
    ~NoFreeDescriptor();
    NoFreeDescriptor(const NoFreeDescriptor&) = delete;
    NoFreeDescriptor& operator=(const NoFreeDescriptor&) = delete;

private:
    rlimit usual{};
};

}  // namespace fw
