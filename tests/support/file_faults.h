#pragma once

#include <filesystem>
#include <string>

#include <sys/resource.h>

namespace fw {

/// What lies at a path, to tell whether anything there changed: a file's bytes, a link's target, a folder's entries.
std::string Describe(const std::filesystem::path& path);

/// Makes `file` a link to "stored" beside it, and "stored" a link to `target`, such as itself for a loop of links or
/// "/proc/self/mem" for an input/output error. The fault lasts until a file takes the place of "stored".
void LinkThroughStored(const std::filesystem::path& file, const std::filesystem::path& target);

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
