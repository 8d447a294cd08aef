#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace fw {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error, or to the newest LogCapture. Safe on any thread.
void Log(LogLevel level, std::string_view message);
/// Lines below this level stay off standard error.
void SetLogLevel(LogLevel lowest);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the log while it lives.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    /// The number of lines that contain `piece`.
    int Count(std::string_view piece) const;
    bool Contains(std::string_view piece) const { return Count(piece) > 0; }

private:
    friend void Log(LogLevel, std::string_view);

    std::vector<Line> lines;
};

}  // namespace fw
