/*
 * Shows the frame rate and lets a developer change rendering settings while the game runs. Three
 * components each feed frame times into their own SmoothedFrameRate and show the result through
 * labels or the overlay. The label panel changes the shared settings from Graphics() on a click
 * and then rewrites its texts. The overlay menu works without events: in each frame that it is
 * open, it passes the current values to the controls and stores what they return.
 */
#include "game/foundation/debug_overlays.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics_settings.h"
#include "engine/ui/label.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"

namespace fw {
namespace {

// The share of the gap to the newest frame time that one frame closes: from 0.020 s, a frame of
// 0.030 s moves the average to 0.021 s.
constexpr float kSmoothing = 0.1f;
constexpr int kHighestShownRate = 99;

constexpr std::array kCascadeCounts{0, 1, 2, 4};
constexpr std::array kShadowResolutions{ShadowResolution::Low, ShadowResolution::Medium, ShadowResolution::High,
                                        ShadowResolution::VeryHigh};
constexpr std::array kShadowProjections{ShadowProjection::CloseFit, ShadowProjection::StableFit};
constexpr int kHighestVSyncCount = 2;

// The position of a label is cast to GraphicsPreset, so the order here must follow the enum's
// values.
const std::array<std::string, 3> kQualityLabels{"Low", "Medium", "High"};
// Paired by index with kSampleCounts: "4x" is at index 2, and so is 4. Change both together.
const std::array<std::string, 4> kAntialiasingLabels{"Off", "2x", "4x", "8x"};
constexpr std::array kSampleCounts{0, 2, 4, 8};
// The position is cast to LightShadows, so the order must follow that enum.
const std::array<std::string, 3> kShadowLabels{"Off", "Hard", "Soft"};
constexpr float kNearestFarClipMetres = 0.01f;
constexpr float kFarthestFarClipMetres = 250;

constexpr float kMenuMarginPixels = 20;
constexpr int kMenuLinesPerScreen = 40;
constexpr int kRateLinesPerScreen = 30;

/// Moves on to the next value, round and round. A value that is not in the cycle stays.
template <class T, size_t kCount>
void StepThrough(const std::array<T, kCount>& cycle, T& value) {
    // A missing value makes find return the end, so index equals kCount and nothing is written.
    // Otherwise the remainder wraps the last entry round to the first: in kCascadeCounts, 4 at
    // index 3 goes on to index 0.
    const size_t index = size_t(std::ranges::find(cycle, value) - cycle.begin());
    if (index < kCount) value = cycle[(index + 1) % kCount];
}

// Returns the index picked in this frame, or the one passed in if nothing was clicked. The lambda
// writes to this function's own parameter, so Row has to run it before returning.
int ChoiceRow(Overlay& overlay, const std::string& caption, int selected, std::span<const std::string> labels) {
    overlay.Row([&] {
        overlay.Label(caption);
        selected = overlay.Toolbar(selected, labels);
    });
    return selected;
}

void DrawGraphicsRows(Overlay& overlay) {
    GraphicsSettings& graphics = Graphics();
    const auto preset = GraphicsPreset(ChoiceRow(overlay, "Quality:", int(graphics.Preset()), kQualityLabels));
    // The row is drawn in every frame of the open menu, so the preset is applied only when the
    // choice differs.
    if (preset != graphics.Preset()) graphics.SetPreset(preset);

    const auto known = std::ranges::find(kSampleCounts, graphics.antiAliasing);
    // A sample count outside the table is shown as "Off", and the assignment below then stores 0
    // for it unless another entry is picked.
    const int selected = known == kSampleCounts.end() ? 0 : int(known - kSampleCounts.begin());
    graphics.antiAliasing =
        kSampleCounts.at(size_t(ChoiceRow(overlay, "Antialiasing:", selected, kAntialiasingLabels)));
}

}  // namespace

void SmoothedFrameRate::AddFrame(float seconds) {
    deltaTime += (seconds - deltaTime) * kSmoothing;
}

int SmoothedFrameRate::Shown() const {
    // Before the first frame the average is 0, and the cap stands in for a division by zero. As
    // the average climbs from 0, early readings are high: a first frame of 0.02 s gives 0.002 s,
    // thus 500, shown as 99. Once settled at 0.016 s it gives 62.5, shown as 62.
    return deltaTime > 0 ? std::min(TruncateToInt(1 / deltaTime), kHighestShownRate) : kHighestShownRate;
}

void GameEnginePerformanceDebug::OnCreate() {
    // Creating the engine boots the services, among them the audio that the click handlers use.
    GameEngine::Initialize();
    // Taken over from the settings so that the first click steps on from the value in force.
    vsyncCount = Graphics().vSyncCount;
    ShowSettings();
}

void GameEnginePerformanceDebug::OnUpdate() {
    frameRate.AddFrame(GetScreen().frameSeconds);
    labelFPS->SetText(std::to_string(frameRate.Shown()));
}

void GameEnginePerformanceDebug::ShowSettings() {
    const GraphicsSettings& graphics = Graphics();
    labelShadow->SetText(NameOf(graphics.shadows));
    labelShadowResolution->SetText(NameOf(graphics.shadowResolution));
    labelShadowFit->SetText(NameOf(graphics.shadowProjection));
    labelShadowCascades->SetText(fmt::format("Cascades {}", graphics.shadowCascades));
    labelVSync->SetText(fmt::format("VSYNC {}", graphics.vSyncCount));
}

void GameEnginePerformanceDebug::OnShadowClicked() {
    GameEngineAudio::Instance()->Click(false);
    // Toggles between two modes: whatever is not Off becomes Off, and Off becomes HardOnly.
    Graphics().shadows = Graphics().shadows == ShadowMode::Off ? ShadowMode::HardOnly : ShadowMode::Off;
    ShowSettings();
}

void GameEnginePerformanceDebug::OnShadowResolutionClicked() {
    GameEngineAudio::Instance()->Click(false);
    StepThrough(kShadowResolutions, Graphics().shadowResolution);
    ShowSettings();
}

void GameEnginePerformanceDebug::OnShadowFitClicked() {
    GameEngineAudio::Instance()->Click(false);
    StepThrough(kShadowProjections, Graphics().shadowProjection);
    ShowSettings();
}

void GameEnginePerformanceDebug::OnShadowCascadesClicked() {
    GameEngineAudio::Instance()->Click(false);
    StepThrough(kCascadeCounts, Graphics().shadowCascades);
    ShowSettings();
}

void GameEnginePerformanceDebug::OnVSyncClicked() {
    GameEngineAudio::Instance()->Click(false);
    // Steps the member copy from 0 to 1 to 2 and back to 0, then writes it to the shared settings.
    vsyncCount = vsyncCount == kHighestVSyncCount ? 0 : vsyncCount + 1;
    LogInfo("set to : {}", vsyncCount);
    Graphics().vSyncCount = vsyncCount;
    ShowSettings();
}

void GameEngineRuntimeDebug::OnStart() {
    const Screen& screen = GetScreen();
    const Vec2 third = glm::floor(screen.Size() / 3.0f);
    // The layout is worked out once, in rows of this height. On a screen 1080 pixels high a row is
    // 27 pixels, the toggle sits at 54 and the menu starts at 108, clear of it.
    fontSize = std::floor(screen.Size().y / kMenuLinesPerScreen);
    screenRect = {kMenuMarginPixels, fontSize * 4, third.x, third.y};
    rectFPS = {kMenuMarginPixels, fontSize * 2, third.x, fontSize};
}

void GameEngineRuntimeDebug::OnUpdate() {
    frameRate.AddFrame(GetScreen().frameSeconds);
    Overlay& overlay = Service<Overlay>();
    // The toggle returns the new state, so a click opens or closes the menu within the same frame.
    showMenu = overlay.Toggle(rectFPS, showMenu, fmt::format("FPS: {}", frameRate.Shown()));
    if (showMenu) overlay.Area(screenRect, [&] { DrawMenu(overlay); });
}

void GameEngineRuntimeDebug::DrawMenu(Overlay& overlay) {
    DrawGraphicsRows(overlay);

    Environment* environment = Environment::Current();
    // Without an environment the toggle is still drawn, as off, and a click on it is dropped.
    const bool hasFog = overlay.Toggle(environment && environment->fog.enabled, "Fog");
    if (environment) environment->fog.enabled = hasFog;

    for (const Handle<LensFlare>& flare : lensFlares)
        flare->SetEnabled(overlay.Toggle(flare->IsEnabled(), "Lensflare"));
    for (const Handle<Light>& light : lights) {
        light->SetEnabled(overlay.Toggle(light->IsEnabled(), "Light"));
        light->shadows = LightShadows(ChoiceRow(overlay, "Lightshadow:", int(light->shadows), kShadowLabels));
    }

    // Without a main camera the slider row is left out.
    if (Camera* camera = Camera::Main())
        overlay.Row([&] {
            overlay.Label("farClipPlane:");
            camera->farClip = overlay.Slider(camera->farClip, kNearestFarClipMetres, kFarthestFarClipMetres);
        });
}

void GameEngineFPSDisplay::OnUpdate() {
    // Goes first so that the label below is drawn with the rectangle and font size of the present
    // screen.
    CheckScreen();
    frameRate.AddFrame(GetScreen().frameSeconds);
    // The text is rebuilt only when the number changes. oldFPS starts at -1, which Shown() cannot
    // return, so the first frame fills the label.
    if (frameRate.Shown() != oldFPS) {
        oldFPS = frameRate.Shown();
        label = fmt::format("{} fps", oldFPS);
    }
    Service<Overlay>().Label(rect, label, style);
}

void GameEngineFPSDisplay::CheckScreen() {
    if (prevScreen == ScreenProperties::Current()) return;

    prevScreen = ScreenProperties::Current();
    rect = Rect::FromCorners({}, GetScreen().Size());
    // A thirtieth of the screen's height: 36 pixels on a screen of 1080.
    style = {.fontSize = std::floor(rect.height / kRateLinesPerScreen), .color = kBlack, .anchor = {0.5f, 1}};
}

}  // namespace fw
