/*
 * Applies a graphics quality level from 0 to 2 and strips scene content that does not suit it.
 * Start-up, cycling and the automatic choice all go through SetQualityLevel, which stores the
 * level, while readers take it from the graphics preset. Content tied to a range checks the level
 * in its own OnCreate, so the level has to be applied before that.
 */
#include "game/foundation/game_engine_quality.h"

#include <array>

#include "engine/core/log.h"
#include "engine/render/graphics_settings.h"
#include "game/foundation/game_engine_device.h"
#include "game/foundation/game_engine_storage.h"

namespace fw {
namespace {

constexpr std::string_view kGraphicsQuality = "GraphicsQuality";
constexpr int kAutomatic = -1;
constexpr int kLevelCount = 3;
constexpr const char* kSpriteLightingShader = "Tarvelle/Sprites/Lighting";

// A level outside 0 to 2 makes at() throw, and a negative one does too, since the cast turns it
// into a huge index.
template <class T>
T ForLevel(int level, T low, T medium, T high) {
    return std::array{low, medium, high}.at(size_t(level));
}

}  // namespace

void GameEngineQuality::OnCreate() {
    const int stored = GameEngineStorage::Instance()->plist.getInt(kGraphicsQuality, kAutomatic);
    if (stored == kAutomatic)
        AutoChooseQualityLevel();
    else
        SetQualityLevel(stored);
}

void GameEngineQuality::SetQualityLevel(int level) {
    // Keeps ForLevel in range whatever was stored: 7 becomes 2, and -1 becomes 0 here, not
    // automatic.
    level = Clamp(level, 0, kLevelCount - 1);
    GraphicsSettings& graphics = Graphics();
    graphics.SetPreset(GraphicsPreset(level));
    graphics.shaderDetailLimit = shaderGlobalMaximumgLOD;
    graphics.shaderDetailLimits[kSpriteLightingShader] = ForLevel(
        level, shaderLightingMaximumgLOD_Low, shaderLightingMaximumgLOD_Medium, shaderLightingMaximumgLOD_High);
    // Raised after the preset and shader limits are set, so that listeners asking for the level
    // get the new one.
    OnQualityChanged.Raise();
    GameEngineStorage::Instance()->plist.setInt(kGraphicsQuality, level);
}

void GameEngineQuality::NextQualityLevel() {
    // Wraps around: 0, 1, 2, then 0 again.
    SetQualityLevel((GetQualityLevel() + 1) % kLevelCount);
}

void GameEngineQuality::AutoChooseQualityLevel() {
    // This also stores the chosen level, so a later read finds it instead of kAutomatic.
    SetQualityLevel(GameEngineDevice::Instance()->IsAndroidTV() ? defaultQualityAndroidTV : defaultQualityAndroid);
    LogInfo("GameEngineQuality: default auto quality set to {}", GetQualityLevel());
}

int GameEngineQuality::GetQualityLevel() const {
    return int(Graphics().Preset());
}

std::string GameEngineQuality::GetQualityLevelName() const {
    return ForLevel(GetQualityLevel(), "Low", "Medium", "High");
}

bool GameEngineQuality::lightsEnabled() const {
    return ForLevel(GetQualityLevel(), lightsOnLow, lightsOnMedium, lightsOnHigh);
}

void GameEngineOnQuality::OnCreate() {
    OnQuality(GameEngineQuality::Instance()->GetQualityLevelEnum());
}

void GameEngineQualityRange::OnQuality(QualityLevel qualityLevel) {
    // Both bounds are inclusive.
    if (qualityLevel < minimumQualityLevel || qualityLevel > maximumQualityLevel) Strip();
}

void GameEngineDestroyComponentsOnQuality::Strip() {
    for (const Handle<Component>& component : components)
        if (component) component->DestroyComponent();
}

void GameEngineDestroyObjectOnQuality::Strip() {
    if (justDisable)
        GetNode().SetActive(false);
    else
        GetNode().Destroy();
}

void GameEngineDestroyOnAwake::OnCreate() {
    GetNode().Destroy();
}

}  // namespace fw
