#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class AudioSource;
class ParticleSystem;

/// A bike recognises a collider by how the name of its physics material begins.
namespace zone {

inline constexpr std::string_view kCheckpoint = "Checkpoint";
inline constexpr std::string_view kAirStabalize = "AirStabalize";  // draws a bike back over a steep wall
inline constexpr std::string_view kFallOffCube = "FallOffCube";    // out of the course
inline constexpr std::string_view kJump = "Jump";                  // computer riders jump here
inline constexpr std::string_view kPump = "Pump";                  // and pump here
inline constexpr std::string_view kLooping = "Looping";
inline constexpr std::string_view kCameraMoveUp = "CameraMoveUp";
inline constexpr std::string_view kCameraMoveDown = "CameraMoveDown";
inline constexpr std::string_view kAirSpeed = "AirSpeed";  // its node has an AirSpeedTrigger
inline constexpr std::string_view kAccel = "Accel";        // its node has an AccelTrigger
inline constexpr std::string_view kStarTrigger = "StarTrigger";
inline constexpr std::string_view kTutorialTrigger = "TutorialTrigger";  // followed by a digit from 0 to 4
inline constexpr std::string_view kBridge = "Bridge";                    // solid ground, not a trigger

}  // namespace zone

/// A boost pad.
class AccelTrigger : public Component {
public:
    Vec3 velocity;                        // m/s, world space; given in every step inside the zone
    Required<ParticleSystem> explosion1;  // for player 1; both are children of the zone
    Required<ParticleSystem> explosion2;
    Required<AudioSource> audioSourceExplosion;

    /// Only players 1 and 2 have a burst, and none while their last one still plays.
    void PlayExplosion(Vec3 explosionPosition, int playerNo);
};

/// A space that keeps a bike's speed within a window.
class AirSpeedTrigger : public Component {
public:
    float minSpeedWithAcceleration = 0;  // m/s, while a boost runs
    float maxSpeed = 0;                  // m/s; 0 for no limit
};

}  // namespace fw
