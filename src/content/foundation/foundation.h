#pragma once

namespace fw::content {

/// The stored templates of the framework's services, and its build settings. Throws DataError.
void RegisterFoundation();

}  // namespace fw::content
