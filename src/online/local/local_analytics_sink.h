#pragma once

#include <deque>

#include "online/analytics_sink.h"

namespace fw::online {

/// Sends nothing anywhere. It remembers the latest events, each as one line:
/// "design Ad:Show 2", "progression complete Training/Daisy Dash 50", "resource sink CN 30 Event/Fee", "dimension 1
/// Guest".
class LocalAnalyticsSink : public AnalyticsSink {
public:
    void Start() override { isStarted = true; }
    void DesignEvent(const std::string& path, std::optional<float> value) override;
    void ProgressionEvent(ProgressionStatus status, const std::string& mode, const std::string& level,
                          std::optional<int> score) override;
    void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId) override;
    void SetCustomDimension(int index, const std::string& value) override;

    bool IsStarted() const { return isStarted; }
    /// Oldest first.
    const std::deque<std::string>& Events() const { return events; }

private:
    void Remember(std::string line);

    std::deque<std::string> events;
    bool isStarted = false;
};

}  // namespace fw::online
