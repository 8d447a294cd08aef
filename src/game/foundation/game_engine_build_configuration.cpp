/*
 * Answers what a build may do on the device at hand, and builds addresses for its configuration
 * files. Most switches are combined with a test for a TV, which turns them off there whatever the
 * build says, while social login has a switch and overrides of its own for TVs. Copying goes
 * through the same answers, so the copy holds results for this device and not the raw switches.
 */
#include "game/foundation/game_engine_build_configuration.h"

#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "game/foundation/game_engine_device.h"

namespace fw {
namespace {

bool IsTv() {
    return GameEngineDevice::Instance()->IsAndroidTV();
}

}  // namespace

bool GameEngineBuildConfiguration::moreGamesSupported() const {
    return IsMoreGamesSupported && !IsTv();
}

bool GameEngineBuildConfiguration::touchSupported() const {
    return IsTouchSupported && !IsTv();
}

bool GameEngineBuildConfiguration::mouseSupported() const {
    return IsMouseSupported && !IsTv();
}

bool GameEngineBuildConfiguration::keyboardSupported() const {
    return IsKeyboardSupported && !IsTv();
}

bool GameEngineBuildConfiguration::videosSupported() const {
    return IsVideoSupported && !IsTv();
}

bool GameEngineBuildConfiguration::ratingSupported() const {
    return IsRatingSupported && !IsTv();
}

bool GameEngineBuildConfiguration::leaderboardsSupported() const {
    return IsLeaderboardSupported && !IsTv();
}

bool GameEngineBuildConfiguration::isShareSupported() const {
    return IsShareSupported && !IsTv();
}

bool GameEngineBuildConfiguration::isWebBrowserSupported() const {
    return IsWebBrowserSupported && !IsTv();
}

bool GameEngineBuildConfiguration::isFacebookSDKSupported() const {
    const FacebookSDKOverrides& forced = *facebookSDKOverrides;
    // Each kind of device reads its own pair of overrides and its own switch. With both overrides
    // of a pair set the answer is true, since enabling is tested first; with neither set the
    // build's switch decides.
    if (IsTv())
        return forced.ForceFacebookSDKAndroidTVEnable ||
               (!forced.ForceFacebookSDKAndroidTVDisable && IsFacebookSDK_TVSupported);
    return forced.ForceFacebookSDKEnable || (!forced.ForceFacebookSDKDisable && IsFacebookSDKSupported);
}

std::string GameEngineBuildConfiguration::ConfigurationHostUrl(const std::string& fileName) const {
    // The dot and the slash are added here, so the bucket must not end in a dot nor the file name
    // begin with a slash.
    return "http://" + appConfigBucket + "." + configurationHostDomain + "/" + fileName;
}

// Members that are not assigned here, such as titleID, storageKey and the share switch, keep the
// values this object had before.
void GameEngineBuildConfiguration::Copy(const GameEngineBuildConfiguration& from) {
    configurationName = from.configurationName;
    buildTarget = from.buildTarget;
    appName = from.appName;
    appDisplayName = from.appDisplayName;
    appStoreID = from.appStoreID;
    appStoreURL = from.appStoreURL;
    bundleID = from.bundleID;
    gameVersion = from.gameVersion;
    gameVersionMultiplayerBase = from.gameVersionMultiplayerBase;
    appConfigBucket = from.appConfigBucket;
    appConfigVersion = from.appConfigVersion;
    bundleVersionCode = from.bundleVersionCode;
    engineID = from.engineID;

    // A touch switch that is true in the source arrives as false on a TV. The patch and
    // achievement switches have no TV rule and are taken as they are.
    IsMoreGamesSupported = from.moreGamesSupported();
    IsTouchSupported = from.touchSupported();
    IsMouseSupported = from.mouseSupported();
    IsKeyboardSupported = from.keyboardSupported();
    IsVideoSupported = from.videosSupported();
    IsRatingSupported = from.ratingSupported();
    IsLeaderboardSupported = from.leaderboardsSupported();
    IsPatchDownloadSupported = from.IsPatchDownloadSupported;
    IsAchievementSupported = from.IsAchievementSupported;
}

std::string NoCacheQuery() {
    const DateTime now = DateTime::Now();
    // Reading the local clock's calendar as if it were UTC shifts the count by the zone's offset.
    // Ten seconds after the start of 1970 in UTC, a clock two hours ahead gives 7210 and not 10.
    // The fraction is added apart, from the same reading of the clock, so that two calls within
    // one second can differ.
    const TimeSpan shownSinceEpoch = DateTime::FromUtc(now.Calendar()) - DateTime::FromUnixSeconds(0);
    return "?nocache=" + FormatReal((shownSinceEpoch + (now - now.WithoutFraction())).TotalSeconds());
}

}  // namespace fw
