#pragma once

#include <cstdint>

namespace fw {

inline constexpr int kTicksPerSecond = 60;
/// The length of a tick, and of a physics step.
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;

/// Game time, which moves only with the ticks. For dates see DateTime.
class Time {
public:
    /// Seconds: the physics step inside physics callbacks, else this tick's scaled length.
    static float Delta();
    static float UnscaledDelta() { return kTickSeconds; }

    /// Seconds since the run began.
    static double Now();
    static double UnscaledNow();
    /// Scaled seconds since the scene was loaded.
    static float SinceSceneLoad();
    /// The number of ticks begun so far.
    static int64_t Frame();

    /// 0 stops physics and everything on scaled time; updates go on. A change counts from the next tick, and stays
    /// across scene loads.
    static float Scale();
    static void SetScale(float scale);

private:
    friend class Runtime;
    friend class Scene;

    /// Answers the number of physics steps that are due.
    static int BeginTick();
    static void SetInPhysicsStep(bool inStep);
    static void MarkSceneLoad();
};

}  // namespace fw
