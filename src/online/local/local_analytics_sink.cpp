/*
 * Turns each analytics event into one line of text and keeps the latest lines in memory. All kinds
 * of event share one list through Remember(), so their order among each other is kept.
 */
#include "online/local/local_analytics_sink.h"

#include <fmt/format.h>

namespace fw::online {
namespace {

constexpr size_t kEventsKept = 1000;
// Indexed by the number of the status, so the order here must follow that of the enumeration.
constexpr const char* kStatusNames[] = {"start", "complete", "fail"};

// Brings its own leading space, so 50 gives " 50" and a missing value leaves no trailing blank.
template <class T>
std::string Suffix(const std::optional<T>& value) {
    return value ? fmt::format(" {}", *value) : "";
}

}  // namespace

void LocalAnalyticsSink::DesignEvent(const std::string& path, std::optional<float> value) {
    Remember(fmt::format("design {}{}", path, Suffix(value)));
}

void LocalAnalyticsSink::ProgressionEvent(ProgressionStatus status, const std::string& mode, const std::string& level,
                                          std::optional<int> score) {
    Remember(fmt::format("progression {} {}/{}{}", kStatusNames[int(status)], mode, level, Suffix(score)));
}

void LocalAnalyticsSink::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                       const std::string& itemType, const std::string& itemId) {
    // Any flow other than Source is written as a sink.
    Remember(fmt::format("resource {} {} {} {}/{}", flow == ResourceFlow::Source ? "source" : "sink", currency, amount,
                         itemType, itemId));
}

void LocalAnalyticsSink::SetCustomDimension(int index, const std::string& value) {
    Remember(fmt::format("dimension {} {}", index, value));
}

void LocalAnalyticsSink::Remember(std::string line) {
    // Makes room before adding, so the list never exceeds the limit: event 1001 pushes out the
    // first.
    if (events.size() == kEventsKept) events.pop_front();
    events.push_back(std::move(line));
}

}  // namespace fw::online
