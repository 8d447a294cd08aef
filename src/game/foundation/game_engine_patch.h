#pragma once

#include <string_view>

#include "game/foundation/game_engine_property_list.h"
#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// Values that change a released build. Downloaded once per run, and kept on disk for starts without a network.
class GameEnginePatch : public GameEngineSingleton<GameEnginePatch> {
public:
    static constexpr std::string_view localCacheFileName = "patch_v1.plist";
    /// Broadcast to the scene after a download.
    static constexpr std::string_view kApplyPatchMessage = "ApplyPatch";

    static inline StaticEvent<> patchDownloadedDelegate;

    GameEnginePropertyList plist;
    bool isDownloading = false;
    bool hasDownloaded = false;  // the list is final for this run

private:
    void OnCreate() override;

    Routine Download();
};

/// The game's view of the patch.
class Patch : public GameEngineSingleton<Patch> {
public:
    const GameEnginePropertyList& plist() const { return GameEnginePatch::Instance()->plist; }
    bool isDownloading() const { return GameEnginePatch::Instance()->isDownloading; }
    bool hasDownloaded() const { return GameEnginePatch::Instance()->hasDownloaded; }
};

/// A value that the patch may override.
template <class T>
class GameEngineSerializablePatchable : public Tracked {
public:
    T defaultValue{};
    std::string patchString;  // a path in the patch

    T value() {
        if (!initialized) {
            initialized = true;
            GameEnginePatch::patchDownloadedDelegate.Add(this, &GameEngineSerializablePatchable::Refresh);
            Refresh();
        }
        return cached;
    }

private:
    void Refresh() {
        const GameEnginePropertyList& patch = GameEnginePatch::Instance()->plist;
        cached = defaultValue;
        if constexpr (std::is_same_v<T, bool>)
            cached = patch.getBool(patchString, defaultValue);
        else
            cached = patch.getInt(patchString, defaultValue);
    }

    T cached{};
    bool initialized = false;
};

using GameEngineSerializablePatchableBool = GameEngineSerializablePatchable<bool>;
using GameEngineSerializablePatchableInt = GameEngineSerializablePatchable<int>;

}  // namespace fw
