#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

/// Logs an exception that a callback let out, and adds it to CaughtExceptions().
void ReportException(std::string_view where, const std::exception& exception);

/// What the frame loop has caught. Tests and the driver fail unless it is empty; it survives a restart.
std::vector<std::string>& CaughtExceptions();

/// Runs a callback so that its failure stays its own.
template <class Callback>
void Guarded(const char* where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        ReportException(where, exception);
    }
}

}  // namespace fw
