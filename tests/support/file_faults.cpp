/*
 * Describes what lies at a path and provokes file errors that are hard to get otherwise, for tests
 * of file handling.
 */
#include "support/file_faults.h"

#include <set>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/files.h"

namespace fw {

namespace fs = std::filesystem;

std::string Describe(const fs::path& path) {
    // Looks at the link itself, so broken and looping links can be described too.
    const fs::file_status status = fs::symlink_status(path);
    if (!fs::exists(status)) return "nothing";
    if (fs::is_symlink(status)) return "a link to " + fs::read_symlink(path).string();
    if (!fs::is_directory(status)) return "'" + ReadFile(path).value_or("?") + "'";
    // Sorted, because a folder is listed in no fixed order.
    std::set<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
        entries.insert(entry.path().filename().string() + ": " + Describe(entry.path()));
    std::string folder = "a folder of {";
    for (const std::string& entry : entries) folder += entry + "; ";
    return folder + "}";
}

void LinkThroughStored(const fs::path& file, const fs::path& target) {
    // A relative target is resolved from the link's own folder.
    fs::create_symlink("stored", file);
    fs::create_symlink(target, file.parent_path() / "stored");
}

NoFreeDescriptor::NoFreeDescriptor() {
    getrlimit(RLIMIT_NOFILE, &usual);
    // POSIX hands out the lowest free number. If that is 7, a limit of 7 allows only 0 to 6, all
    // in use.
    const int lowestFree = open("/dev/null", O_RDONLY);
    close(lowestFree);
    rlimit lowered = usual;
    lowered.rlim_cur = rlim_t(lowestFree);
    EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
}

NoFreeDescriptor::~NoFreeDescriptor() {
    setrlimit(RLIMIT_NOFILE, &usual);
}

}  // namespace fw
