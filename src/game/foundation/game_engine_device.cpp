/*
 * Tells what kind of device the game runs on and how its screen measures up, asking about a TV
 * only once.
 */
#include "game/foundation/game_engine_device.h"

#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "game/foundation/game_engine.h"

namespace fw {
namespace {

constexpr float kReferenceWidthPixels = 1136;

}  // namespace

void GameEngineDevice::OnCreate() {
    platformName = IsAndroidTV() ? "androidtv" : "android";
    platformReadableName = IsAndroidTV() ? "AndroidTV" : "Android";
}

bool GameEngineDevice::IsAndroidTV() {
    using Target = GameEngineBuildConfiguration::TarvelleBuildTarget;
    // The first call settles the answer for later ones. On an Amazon build the platform is not
    // asked at all.
    if (!isAndroidTV)
        isAndroidTV = GameEngine::buildConfiguration().buildTarget != Target::Amazon && GetPlatform().IsTv();
    return *isAndroidTV;
}

float GameEngineDevice::screenScaleFactor() {
    // A screen 2272 pixels wide gives 0.5.
    return kReferenceWidthPixels / float(GetScreen().Width());
}

float GameEngineDevice::GetDiagonalSizeInInches() {
    return Length(GetScreen().Size() / GetScreen().dpi);
}

}  // namespace fw
