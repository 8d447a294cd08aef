#pragma once

#include <string>
#include <vector>

#include "engine/core/run_local.h"

namespace fw {

/// The game's own slot in a build configuration.
struct GameConfiguration {
    bool isDebugBuild = false;  // what the game profile's switch of that name is set to
};

/// The title data's say over social login. Enabling wins over disabling.
struct FacebookSDKOverrides {
    bool ForceFacebookSDKEnable = false;
    bool ForceFacebookSDKDisable = false;
    bool ForceFacebookSDKAndroidTVEnable = false;
    bool ForceFacebookSDKAndroidTVDisable = false;
};

/// Everything that differs from one build of the game to another.
struct GameEngineBuildConfiguration {
    enum class TarvelleBuildTarget { Android, Amazon, iOS, MacOS, Windows10, XboxOne };

    /// Set by the account layer whenever title data arrives.
    static inline RunLocal<FacebookSDKOverrides> facebookSDKOverrides;

    std::string configurationName = "New configuration";
    TarvelleBuildTarget buildTarget = TarvelleBuildTarget::Android;
    std::string appName;
    std::string appDisplayName;
    std::string appStoreID;
    std::string appStoreURL;
    std::string supportAddress;  // where a banned player may write
    std::string bundleID;
    std::string gameVersion = "0.0.0";
    std::string gameVersionMultiplayerBase = "0.0.0";
    std::string bundleVersionCode;
    std::string appConfigBucket;  // the first label of the configuration host's name
    std::string appConfigVersion;
    std::string titleID;
    std::vector<std::string> leaderboards;  // game-services ids, by the game's index
    std::vector<std::string> achievements;
    std::string engineID;
    std::string adPublisherID;  // 32 lower-case hex digits
    std::string likePageURL;
    std::string followPageURL;
    std::string trailerPlaylistURL;
    std::string facebookInviteURL;
    std::string facebookInvitePreviewURL;
    std::string android_apiConsoleProjectID;  // the push service's sender

    std::string configurationHostDomain;  // what follows the bucket and a dot; may end in a port
    std::string storageKey;               // 32 characters; a new key loses every saved value
    std::string patchCacheKey;            // 32 characters

    // Read these through the methods below, which know what a TV cannot do.
    bool IsMoreGamesSupported = false;
    bool IsTouchSupported = false;
    bool IsMouseSupported = false;
    bool IsKeyboardSupported = false;
    bool IsPatchDownloadSupported = false;
    bool IsVideoSupported = false;
    bool IsRatingSupported = false;
    bool IsLeaderboardSupported = false;
    bool IsAchievementSupported = false;
    bool IsShareSupported = false;
    bool IsWebBrowserSupported = false;
    bool IsAudioSettingSupported = false;
    bool IsCameraAccessSupported = false;
    bool IsFacebookSDKSupported = false;
    bool IsFacebookSDK_TVSupported = false;
    bool IsPushNotificationSupported = false;

    GameConfiguration gameConfiguration;

    bool moreGamesSupported() const;
    bool touchSupported() const;
    bool mouseSupported() const;
    bool keyboardSupported() const;
    bool videosSupported() const;
    bool ratingSupported() const;
    bool leaderboardsSupported() const;
    bool isShareSupported() const;
    bool isWebBrowserSupported() const;
    bool isFacebookSDKSupported() const;
    bool supportsPatchDownload() const { return IsPatchDownloadSupported; }
    bool achievementsSupported() const { return IsAchievementSupported; }
    bool audioSettingSupported() const { return IsAudioSettingSupported; }
    bool cameraAccessSupported() const { return IsCameraAccessSupported; }
    bool isPushNotificationSupported() const { return IsPushNotificationSupported; }

    /// The address of a file on the configuration host.
    std::string ConfigurationHostUrl(const std::string& fileName) const;
    /// Takes the identity, the versions and the main switches, as this device answers them.
    void Copy(const GameEngineBuildConfiguration& from);
};

/// A query that makes an address new to every cache: the seconds from 1970 to the local time.
std::string NoCacheQuery();

}  // namespace fw
