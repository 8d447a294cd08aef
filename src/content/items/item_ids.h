#pragma once

#include <string_view>

/// The rows of data/items.json that screens refer to. The tables are refused without one of them.
namespace fw::content::item_ids {

inline constexpr std::string_view kPlayedTutorial = "played_tutorial";
inline constexpr std::string_view kOpenedTraining = "opened_training";
inline constexpr std::string_view kCameras = "cameras";
inline constexpr std::string_view kFreeCoinsVideo = "coins_video";
inline constexpr std::string_view kFreeGift = "gift";

inline constexpr std::string_view kAll[] = {kPlayedTutorial, kOpenedTraining, kCameras, kFreeCoinsVideo, kFreeGift};

}  // namespace fw::content::item_ids
