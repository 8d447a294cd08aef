#pragma once

// Developers' overlays. They check no switch, so they belong in no scene that ships.

#include <string>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/scene/component.h"
#include "game/foundation/screen_properties.h"

namespace fw {

class LensFlare;
class Light;

namespace ui {
class Label;
}

/// A frame rate that is steady enough to read.
class SmoothedFrameRate {
public:
    void AddFrame(float seconds);
    /// Truncated, and at most 99.
    int Shown() const;

private:
    float deltaTime = 0;  // s
};

/// A panel of labels and buttons for shadows and vertical sync.
class GameEnginePerformanceDebug : public Component {
public:
    Required<ui::Label> labelFPS;
    Required<ui::Label> labelShadow;
    Required<ui::Label> labelShadowResolution;
    Required<ui::Label> labelShadowFit;
    Required<ui::Label> labelShadowCascades;
    Required<ui::Label> labelVSync;

    void OnShadowClicked();
    void OnShadowResolutionClicked();
    void OnShadowFitClicked();
    void OnShadowCascadesClicked();
    void OnVSyncClicked();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowSettings();

    int vsyncCount = 0;
    SmoothedFrameRate frameRate;
};

/// The frame rate as a toggle that opens a menu of rendering settings.
class GameEngineRuntimeDebug : public Component {
public:
    std::vector<Handle<LensFlare>> lensFlares;
    std::vector<Handle<Light>> lights;
    bool showMenu = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    void DrawMenu(Overlay& overlay);

    SmoothedFrameRate frameRate;
    Rect screenRect;
    Rect rectFPS;
    float fontSize = 0;  // px
};

/// The bare frame rate, at the bottom of the screen.
class GameEngineFPSDisplay : public Component {
    void OnUpdate() override;

    void CheckScreen();

    SmoothedFrameRate frameRate;
    ScreenProperties prevScreen;
    OverlayTextStyle style;
    Rect rect;
    int oldFPS = -1;
    std::string label;
};

}  // namespace fw
