#pragma once

#include <string>

namespace fw::content {

/// The stored templates of the framework's services, and its build settings. Throws DataError.
void RegisterFoundation();

/// Names the active build configuration. Call it before anything reads that.
void ChooseBuildConfiguration(const std::string& name);

}  // namespace fw::content
