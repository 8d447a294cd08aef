#pragma once

namespace fw {

/// Whether this build runs under the address sanitizer, whose runtime keeps an allocator of its own and opens pipes and
/// files as it checks.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitized = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitized = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitized = false;
#endif

}  // namespace fw
