#include "engine/core/guard.h"

#include "engine/core/log.h"

namespace fw {

void ReportException(std::string_view where, const std::exception& exception) {
    constexpr size_t kMostKept = 1000;  // an update that throws does so sixty times a second
    const std::string description = fmt::format("{}: {}", where, exception.what());
    LogError("Exception in {}", description);
    if (CaughtExceptions().size() < kMostKept) CaughtExceptions().push_back(description);
}

std::vector<std::string>& CaughtExceptions() {
    static std::vector<std::string> caught;
    return caught;
}

}  // namespace fw
