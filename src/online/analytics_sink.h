#pragma once

#include <optional>
#include <string>

namespace fw::online {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

/// Where usage events go. Found as `Service<online::AnalyticsSink>()`. It takes events before Start() too.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    virtual void Start() = 0;
    virtual void DesignEvent(const std::string& path, std::optional<float> value) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& mode, const std::string& level,
                                  std::optional<int> score) = 0;
    virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    /// `index` is 1 to 3.
    virtual void SetCustomDimension(int index, const std::string& value) = 0;
};

}  // namespace fw::online
