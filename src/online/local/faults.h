#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "online/backend_error.h"

namespace fw::online {

/// The switches by which the local services go wrong: `Service<online::Faults>()`. They last across restarts.
class Faults {
public:
    explicit Faults(uint64_t seed = 1) : random(seed) {}

    bool isReachable = true;  // the backend, the real-time service, the chat and the configuration host alike
    float failureRate = 0;    // the share of backend requests that fail

    /// Fails the next request for the backend operation ("PurchaseItem") or the script ("StartEvent") of that name.
    void FailNext(std::string name, int code = errors::kUnreachable);
    /// The error with which a request is to fail before it reaches the server, if any.
    std::optional<BackendError> Judge(const std::string& operation, const std::string& script);
    /// The failures asked for by `FailNext` that no request has met yet.
    size_t PlannedCount() const { return planned.size(); }

private:
    struct PlannedFailure {
        std::string name;
        int code;
    };

    std::vector<PlannedFailure> planned;
    Random random;
};

}  // namespace fw::online
