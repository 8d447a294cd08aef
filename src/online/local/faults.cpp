/*
 * Decides for each request whether it fails: first for an unreachable server, then for a planned
 * failure, last by chance.
 */
#include "online/local/faults.h"

#include <algorithm>

namespace fw::online {
namespace {

BackendError Failure(int code) {
    return {code, code == errors::kUnreachable ? "The server cannot be reached" : "The request failed"};
}

}  // namespace

void Faults::FailNext(std::string name, int code) {
    planned.push_back({std::move(name), code});
}

std::optional<BackendError> Faults::Judge(const std::string& operation, const std::string& script) {
    if (!isReachable) return Failure(errors::kUnreachable);
    const auto failure = std::ranges::find_if(
        planned, [&](const PlannedFailure& plan) { return plan.name == operation || plan.name == script; });
    // A plan is used up by one request, so planning a name twice fails two. While unreachable,
    // plans are kept.
    if (failure != planned.end()) {
        const int code = failure->code;
        planned.erase(failure);
        return Failure(code);
    }
    // A rate of zero draws no random number, leaving the sequence untouched.
    if (failureRate > 0 && random.Chance(failureRate)) return Failure(errors::kUnreachable);
    return std::nullopt;
}

}  // namespace fw::online
