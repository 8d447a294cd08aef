#pragma once

#include <stdexcept>
#include <string>

#include "online/backend_error.h"

namespace fw::online {

/// Ends a request with an error, and undoes all that it changed. The player may get to read its texts.
class Refusal : public std::runtime_error {
public:
    Refusal(int code, const std::string& message) : runtime_error(message), error{code, message} {}
    /// A field of the request breaks a rule.
    Refusal(const std::string& field, const std::string& rule) : Refusal(errors::kBadParameters, "Invalid input") {
        error.ErrorDetails[field] = {rule};
    }

    BackendError error;
};

}  // namespace fw::online
