#pragma once

#include <string>
#include <utility>

namespace fw {

/// One value per platform. This build goes by the name of Android.
template <class T>
struct PlatformSpecific {
    T iOS{}, android{}, webGL{}, macOS{}, windows{}, xboxOne{};

    const T& get() const { return android; }
    void set(T value) { android = std::move(value); }
};

using PlatformSpecificBool = PlatformSpecific<bool>;
using PlatformSpecificInt = PlatformSpecific<int>;
using PlatformSpecificEditorBool = PlatformSpecific<bool>;
using PlatformSpecificEditorInt = PlatformSpecific<int>;
using PlatformSpecificEditorString = PlatformSpecific<std::string>;

struct PlatformSpecificString : PlatformSpecific<std::string> {
    std::string fallback;  // for a platform without a text of its own

    const std::string& get() const { return android.empty() ? fallback : android; }
};

}  // namespace fw
