#pragma once

#include "engine/platform/screen.h"

namespace fw {

/// The screen at one moment, kept in order to notice a change.
struct ScreenProperties {
    int width = 0;   // px
    int height = 0;  // px
    Orientation orientation = Orientation::Portrait;

    static ScreenProperties Current() {
        const Screen& screen = GetScreen();
        return {screen.Width(), screen.Height(), screen.GetOrientation()};
    }
    bool operator==(const ScreenProperties&) const = default;
};

}  // namespace fw
