/*
 * Brings the framework up and keeps the state that the rest of the game shares: build
 * configuration, location and screen. OnCreate selects the configuration first, because the
 * services read it while they boot, and then starts a timer that polls for screen changes. Changes
 * of location and screen go out through static events. A return from the background asks the app
 * configuration to check for a download.
 */
#include "game/foundation/game_engine.h"

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/rating_prompt.h"
#include "engine/scene/runtime.h"
#include "game/foundation/game_engine_app_config.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_build_settings.h"
#include "game/foundation/game_engine_device.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_quality.h"
#include "game/foundation/game_engine_storage.h"
#include "game/items/game_profile.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/analytics/game_engine_analytics.h"
#include "game/services/engagement/game_engine_game_center.h"
#include "game/services/engagement/game_engine_newsfeed.h"
#include "game/services/engagement/game_engine_record.h"

namespace fw {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr float kScreenCheckSeconds = 0.1f;

constexpr int kLaunchesUntilRatingPrompt = 2;
constexpr double kHoursUntilFirstRatingPrompt = 1;
constexpr double kHoursBetweenRatingPrompts = 5;

}  // namespace

void GameEngine::OnCreate() {
    if (Runtime::Current().IsQuitting()) return;  // asked for again on the way out, when its services are gone

    GetScreen().targetFrameRate = kTargetFrameRate;
    GetScreen().neverSleep = true;
    // Without a configuration the app quits with a failure code before a single service is booted.
    if (!SelectBuildConfiguration()) return Runtime::Current().RequestQuit(EXIT_FAILURE);

    BootServices();
    // Recorded before the timer starts, so that the first check compares with a real screen and
    // not with an empty value.
    prevScreen = ScreenProperties::Current();
    Every("CheckScreenProperties", kScreenCheckSeconds, kScreenCheckSeconds, [this] { CheckScreenProperties(); });
}

void GameEngine::BootServices() {
    GameProfile::Initialize();
    // Sent before GameEngineAppConfig starts, whose OnCreate can already report a download to
    // analytics.
    GameEngineAnalytics::Instance()->DesignEvent("App:Start:Version:" + buildConfiguration().gameVersion);
    GameEngineAppConfig::Initialize();
    GameEngineStorage::Initialize();
    GameEngineQuality::Initialize();
    GameEngineAds::Initialize();
    GameEngineGameCenter::Initialize();
    GameEngineNewsfeed::Initialize();
    GameEngineAudio::Initialize();
    GameEngineInput::Initialize();
    GameEngineRecord::Initialize();
}

void GameEngine::OnAppPause(bool paused) {
    // With no configuration selected, the service is left alone: its OnCreate calls
    // buildConfiguration(), which would throw.
    if (!paused && *_buildConfiguration) GameEngineAppConfig::Instance()->CheckForDownload("App Resume");
}

void GameEngine::OnAppQuit() {
    isQuitting = true;
}

bool GameEngine::SelectBuildConfiguration() {
    // The first success is kept as a copy and reused. A failure is not remembered, so the next
    // call looks again and logs again.
    if (*_buildConfiguration) return true;

    const GameEngineBuildSettings& settings = GameEngineBuildSettings::getTemplate();
    const GameEngineBuildConfiguration* active = settings.GetActiveConfiguration();
    if (!active) {
        LogError("GameEngine: Build error. No configuration active or missing. Built with: '{}'",
                 settings.activeConfigurationName);
        return false;
    }
    _buildConfiguration = *active;
    return true;
}

const GameEngineBuildConfiguration& GameEngine::buildConfiguration() {
    // The result is a reference, so there is nothing to return when the selection fails.
    if (!SelectBuildConfiguration()) throw std::logic_error("no build configuration is active");
    return **_buildConfiguration;
}

void GameEngine::SetLocation(std::string newLocation) {
    // Set before the event, so that location() is up to date inside a listener. The event carries
    // the parameter and not the member, so a nested call does not change the text that the
    // remaining listeners receive.
    _location = newLocation;
    locationChangedEvent.Raise(newLocation);  // a listener may move on to another location
}

void GameEngine::CheckScreenProperties() {
    if (ScreenProperties::Current() == prevScreen) return;
    // prevScreen is updated only after the listeners have run. A listener must not call
    // CheckScreenProperties itself, as it would still see a difference and raise the event again.
    screenPropertiesChanged.Raise();
    prevScreen = ScreenProperties::Current();
}

std::string GameEngine::MakeAffiliateLink(std::string url) {
    LogInfo("GameEngine: Affiliate link '{}'", url);
    return url;
}

void GameEngine::AskToRateApp(bool now) {
    // On Amazon nothing happens, even when `now` is set.
    if (GameEngineDevice::Instance()->platform == GameEngineDevice::Platform::Amazon) return;

    const std::string& reviewAddress = buildConfiguration().appStoreURL;
    if (now) {
        GetPlatform().OpenAddress(reviewAddress);
        return;
    }
    Service<RatingPrompt>().Ask({
        .title = "Please support us and rate this game!",
        .message = "If you like this game please rate it 5 stars to keep free updates coming, thanks!",
        .reviewAddress = reviewAddress,
        .launchesUntilPrompt = kLaunchesUntilRatingPrompt,
        .hoursUntilFirstPrompt = kHoursUntilFirstRatingPrompt,
        .hoursBetweenPrompts = kHoursBetweenRatingPrompts,
    });
}

void GameEngine::ResetAskToRateApp() {
    Service<RatingPrompt>().Reset();
}

}  // namespace fw
