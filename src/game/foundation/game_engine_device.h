#pragma once

#include <optional>
#include <string>

#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// What the backend and its data call this platform, on a TV too.
inline constexpr const char* kPlatformName = "Android";

/// The kind of device, under the names that downloaded data is matched against.
class GameEngineDevice : public GameEngineSingleton<GameEngineDevice> {
public:
    enum class Platform { iOS, Android, Amazon, WSA, WebGL, MacOS, XboxOne };

    Platform platform = Platform::Android;
    std::string platformName;          // "android" or "androidtv"
    std::string platformReadableName;  // "Android" or "AndroidTV"

    bool IsAndroidTV();
    /// The layouts' reference width over the screen's.
    static float screenScaleFactor();
    static bool HasWebCam() { return true; }
    static float GetDiagonalSizeInInches();

private:
    void OnCreate() override;

    std::optional<bool> isAndroidTV;
};

}  // namespace fw
