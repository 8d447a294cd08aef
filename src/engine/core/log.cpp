#include "engine/core/log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace fw {
namespace {

struct Destinations {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    spdlog::logger console{"freewheel", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};

    Destinations() { console.set_pattern("%T %^%-7l%$ %v"); }
};

Destinations& GetDestinations() {
    static Destinations destinations;
    return destinations;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[int(level)];
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    Destinations& to = GetDestinations();
    const std::lock_guard lock(to.mutex);
    if (to.captures.empty())
        to.console.log(ConsoleLevel(level), spdlog::string_view_t(message.data(), message.size()));
    else
        to.captures.back()->lines.push_back({level, std::string(message)});
}

void SetLogLevel(LogLevel lowest) {
    GetDestinations().console.set_level(ConsoleLevel(lowest));
}

LogCapture::LogCapture() {
    const std::lock_guard lock(GetDestinations().mutex);
    GetDestinations().captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(GetDestinations().mutex);
    std::erase(GetDestinations().captures, this);
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    const std::lock_guard lock(GetDestinations().mutex);
    return lines;
}

int LogCapture::Count(std::string_view piece) const {
    return int(
        std::ranges::count_if(Lines(), [&](const Line& line) { return line.message.find(piece) != piece.npos; }));
}

}  // namespace fw
