#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "app/application.h"
#include "engine/render/graphics_settings.h"

namespace fw::drive {

/// A step that did not do what was asked. Its message becomes the answer's "error".
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The options of every command.
struct DriveOptions {
    Options game;
    uint64_t seed = 1;
    DateTime now = DateTime::FromUtc({.year = 2026, .month = 3, .day = 4, .hour = 12});
    std::optional<GraphicsPreset> quality;  // empty: the game's own choice
    AudioOutput audio = AudioOutput::None;
    std::string firstScene = ApplicationSettings{}.firstScene;
};

/// The game on a virtual clock, without a window.
class Session {
public:
    /// Boots the game up to its first scene.
    explicit Session(const DriveOptions& options);

    /// Watches each tick, also those inside a gesture.
    std::function<void()> afterTick;

    Application& Game() { return game; }

    /// These throw a StepFailure once the frame loop has caught an exception. A game that has quit stands still.
    void Tick(int count = 1);
    void Wait(float seconds);
    /// Answers whether the condition came to hold in time.
    bool WaitUntil(const std::function<bool()>& condition, float timeoutSeconds);
    void Restart();
    void FailOnNewExceptions();

private:
    void Boot();

    std::optional<GraphicsPreset> quality;
    size_t exceptionsSeen;
    Application game;
};

/// The nearest whole number of ticks.
int TicksIn(float seconds);

}  // namespace fw::drive
