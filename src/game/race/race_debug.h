#pragma once

// Developers' aids for level scenes.

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class Game;
class Overlay;

/// A line of statistics and a window of test buttons. It removes itself outside debug builds.
class FPSDisplay : public Component {
public:
    float deltaTime = 0;  // s, smoothed
    Handle<Game> game;
    int totalFrames = 0;
    float totalTime = 0;  // s
    Rect testRect1;
    bool hideTestMenu = false;

    void ResetAvgFPSCounter();
    std::string StatisticsLine() const;

    // The test window's buttons.
    void SwitchOpponent() const;
    void SimulateWin() const;
    void SimulateLose() const;
    void SwitchMode() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void DrawTestWindow(Overlay& overlay);
    void TestWindow1(Overlay& overlay);
    void SimulateFinish(float localTime, float opponentTime) const;
};

/// Marks a debug build's scene, and removes itself from any other.
class FPSLimiter : public Component {
    void OnCreate() override;
};

/// A tap in the top left corner throws the rider off, and one at the top centre loads the scene again. It checks no
/// switch, so it belongs in no scene that ships.
class ReloadLevel : public Component {
    void OnUpdate() override;
};

}  // namespace fw
