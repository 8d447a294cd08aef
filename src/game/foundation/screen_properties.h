#pragma once

namespace fw {

/// The screen at one moment, kept in order to notice a change.
struct ScreenProperties {
    int width = 0;   // px
    int height = 0;  // px
    int orientation = 0;

    static ScreenProperties Current();
    bool operator==(const ScreenProperties&) const = default;
};

}  // namespace fw
