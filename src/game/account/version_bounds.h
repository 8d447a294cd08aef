#pragma once

#include <string_view>

namespace fw {

/// Each compares the build's version with a bound from the server. An empty or malformed one is no bound.
bool IsGameOlderThan(std::string_view bound);
bool IsGameNewerThan(std::string_view bound);

}  // namespace fw
