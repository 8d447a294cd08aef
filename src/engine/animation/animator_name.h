#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

/// The name of a state or a parameter, as an argument. Names are compared by hash, so a `constexpr` one costs nothing
/// to pass in every tick. It only views its text.
struct AnimatorName {
    constexpr AnimatorName(std::string_view name) : text(name) {
        for (const char letter : name) hash = (hash ^ uint8_t(letter)) * kFnvPrime;
    }
    constexpr AnimatorName(const char* name) : AnimatorName(std::string_view(name)) {}
    AnimatorName(const std::string& name) : AnimatorName(std::string_view(name)) {}

    static constexpr uint32_t kFnvBasis = 2166136261u;
    static constexpr uint32_t kFnvPrime = 16777619u;

    std::string_view text;
    uint32_t hash = kFnvBasis;
};

}  // namespace fw
