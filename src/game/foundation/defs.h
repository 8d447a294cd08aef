#pragma once

#include "engine/core/color.h"
#include "engine/scene/game_time.h"

/// Constants that the whole game shares.
namespace fw::Defs {

inline constexpr float kGameEngineFocusDefaultFlashMin = 0.3f;
inline constexpr float kGameEngineFocusDefaultFlashSpeed = 6.0f;
inline constexpr float kGameEngineFocusDefaultFlashMultiplier = 0.3f;
inline constexpr Color kGameEngineFocusDefaultColorNormal{1, 1, 1, 1};
inline constexpr Color kGameEngineFocusDefaultColorFocus{1, 0, 0, 1};

inline constexpr Color colorGreen{0.67f, 0.74f, 0.38f, 1};
inline constexpr Color colorYellow{0.98f, 0.57f, 0.21f, 1};
inline constexpr Color colorGray{0.42f, 0.42f, 0.42f, 1};
inline constexpr Color colorRed{1, 0, 0, 1};
inline constexpr Color colorRedLight{0.5f, 0.16f, 0.16f, 1};
inline constexpr Color colorBlue{0.12f, 0.16f, 0.18f, 0.84f};

/// The length of the instant replay.
inline constexpr int recordTimeInSeconds = 1;
inline constexpr int recordFrames = recordTimeInSeconds * kTicksPerSecond;

/// These mark an absent value.
inline constexpr int kNoValueInt = -66666666;
inline constexpr float kNoValueFloat = -66666664.0f;

/// The music's volume during a race, under a taunt, and at the race's end.
inline constexpr float kBackgroundVolume = 0.2f;
inline constexpr float kBackgroundTauntVolume = 0.125f;
inline constexpr float kBackgroundSummaryVolume = 0.5f;

inline constexpr float kFallOffY = -40.0f;       // m
inline constexpr float kFallOffSpeedY = -20.0f;  // m/s
inline constexpr float kFallOffAirTime = 2.0f;   // s

/// The ids of actions in the input map.
enum class GameEngineInputActionID {
    UICancel = 5,
    UISubmit = 6,
    Action = 2,
    Pause = 10,
    SwitchCharacter = 12,
    SwitchParachute = 16,
    SwitchJump = 15,
};

constexpr int PercentToStars(float percent) {
    constexpr float kThreeStarsPercent = 83.5f;
    constexpr float kTwoStarsPercent = 41.75f;
    if (percent >= kThreeStarsPercent) return 3;
    return percent >= kTwoStarsPercent ? 2 : 1;
}

}  // namespace fw::Defs
