/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it when the
 * object dies.
 */
#include "engine/core/temp_folder.h"

#include <cerrno>
#include <cstdlib>

namespace fw {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "freewheel-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real name.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    remove_all(path, ignored);
}

}  // namespace fw
