/*
 * Downloads the platform's property list from the configuration host, then passes the news to
 * storage and to the listeners. OnCreate builds the address, CheckForDownload decides whether a
 * request is due, Download waits for the answer in a routine, and Accept publishes it.
 * isDownloading keeps requests from overlapping, while hasDownloaded switches on the hourly limit
 * and lets late listeners catch up.
 */
#include "game/foundation/game_engine_app_config.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_device.h"
#include "game/foundation/game_engine_storage.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

using DevicePlatform = GameEngineDevice::Platform;

constexpr std::string_view kLastDownloadDate = "AppConfigLastDownloadDate";
constexpr double kSecondsBetweenDownloads = 3600;

std::string PlatformPart(const GameEngineDevice& device) {
    switch (device.platform) {
        case DevicePlatform::Android:
        case DevicePlatform::Amazon:
        case DevicePlatform::MacOS: return "." + device.platformName + ".plist";
        case DevicePlatform::WSA: return ".windows.plist";
        case DevicePlatform::WebGL: return ".webgl.plist";
        case DevicePlatform::XboxOne: return ".xboxone.plist";
        default: return ".plist";
    }
}

void Report(const std::string& step) {
    GameEngineAnalytics::Instance()->DesignEvent("App:AppConfig:Download:" + step);
}

void ReportFailure(const std::string& error) {
    Report("Fail:" + error);
    LogInfo("GameEngineAppConfig: Failed to download appconfig, {}", error);
}

/// A value of the wrong kind is the host's mistake, and concerns only its reader.
void RunReader(const std::function<void()>& reader) {
    // Both error types are logged and swallowed here, inside Guarded, so one reader's bad value
    // does not keep the next reader from running.
    const auto logBadValue = [](const std::exception& error) {
        LogError("GameEngineAppConfig: bad value in appconfig, {}", error.what());
    };
    Guarded("app configuration reader", [&] {
        try {
            reader();
        } catch (const FormatError& error) {
            logBadValue(error);
        } catch (const InvalidCastError& error) {
            logBadValue(error);
        }
    });
}

}  // namespace

void GameEngineAppConfig::DownloadedEvent::Add(const Tracked* owner, const std::function<void()>& listener) {
    // Registered as well as caught up: a listener that arrives after a download runs at once and
    // still hears of later ones.
    listeners.Add(owner, listener);
    CatchUp(listener);
}

void GameEngineAppConfig::DownloadedEvent::CatchUp(const std::function<void()>& listener) {
    // IsAwake() is tested first, so that adding a listener early does not touch the instance.
    if (IsAwake() && Instance()->hasDownloaded) RunReader(listener);
}

void GameEngineAppConfig::OnCreate() {
    const GameEngineBuildConfiguration& build = GameEngine::buildConfiguration();
    const GameEngineDevice& device = *GameEngineDevice::Instance();
    // With version "7" on WebGL the file name is appconfig_v7.webgl.plist.
    appConfigFile = build.ConfigurationHostUrl("appconfig_v" + build.appConfigVersion + PlatformPart(device));
    // WebGL requests nothing at start and goes without the query, but the address is set, so a
    // later check, as on resume, can still download.
    if (device.platform == DevicePlatform::WebGL) return;

    appConfigFile += NoCacheQuery();
    CheckForDownload("App Start");
}

void GameEngineAppConfig::CheckForDownload(std::string_view reason) {
    if (appConfigFile.empty() || isDownloading) return;

    GameEnginePropertyList& stored = GameEngineStorage::Instance()->plist;
    // With no stored date the minimum stands in, which makes the last request look long past.
    const TimeSpan sinceLastRequest = DateTime::Now() - stored.getDate(kLastDownloadDate, DateTime::Min());
    // The limit holds only after a success in this run, so a failed download may be repeated at
    // the next check. After a success, a check 1200 s after the request is turned away and one at
    // 3600 s goes through.
    if (hasDownloaded && sinceLastRequest.TotalSeconds() < kSecondsBetweenDownloads) {
        LogInfo("GameEngineAppConfig: don't downloaded appconfig, too early");
        return;
    }
    // Set before the routine starts, because Download clears it at its end. Set afterwards, it
    // could stay on if the routine finished at once.
    isDownloading = true;
    stored.setDate(kLastDownloadDate, DateTime::Now());
    Report("Request:" + std::string(reason));
    StartRoutine(Download());
}

Routine GameEngineAppConfig::Download() {
    const auto download = Service<Http>().Get(appConfigFile);
    // The lambda holds its own copy of the handle for as long as the wait lasts.
    co_await Until([download] { return download->isDone; });

    // A value that cannot be read costs only its own key: one typo on the host must not turn the configuration off.
    GameEnginePropertyList downloaded;
    if (!download->response.IsOk())
        ReportFailure(download->response.error);
    else if (downloaded.LoadFromString(download->response.body) == GameEnginePropertyList::Intake::Broken)
        ReportFailure("not a property list");
    else
        Accept(std::move(downloaded));
    // Reached after success and failure alike, so that the next check is free to start a request.
    isDownloading = false;
}

void GameEngineAppConfig::Accept(GameEnginePropertyList downloaded) {
    // The flag and the new list are in place before a reader runs, so readers find the new values,
    // and a listener added meanwhile is caught up.
    hasDownloaded = true;
    appConfig = std::move(downloaded);
    RunReader([] { GameEngineStorage::Instance()->OnAppConfigDownloaded(); });
    appConfigDownloadedEvent.listeners.RaiseThrough(RunReader);
    Report("Success");
}

}  // namespace fw
