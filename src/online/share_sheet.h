#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace fw::online {

struct SharedContent {
    std::string subject;
    std::string text;
    std::string chooserTitle;
    std::optional<std::filesystem::path> attachment;
};

/// Hands something to another app. Found as `Service<online::ShareSheet>()`.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const SharedContent& content) = 0;
};

}  // namespace fw::online
