#include "game/foundation/game_engine_patch.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_storage.h"

namespace fw {

void GameEnginePatch::OnCreate() {
    const GameEngineBuildConfiguration& build = GameEngine::buildConfiguration();
    const auto cachedCopy = GameEngineStorage::GetAbsoluteExistingStoragePath(localCacheFileName);
    plist.LoadFromFile(cachedCopy, build.patchCacheKey);  // of a damaged copy, what lay whole is kept

    isDownloading = build.supportsPatchDownload();
    hasDownloaded = !isDownloading;
    if (isDownloading) StartRoutine(Download());
}

Routine GameEnginePatch::Download() {
    const GameEngineBuildConfiguration& build = GameEngine::buildConfiguration();
    const auto download = Service<Http>().Get(build.ConfigurationHostUrl("patch_v1.plist") + NoCacheQuery());
    co_await Until([download] { return download->isDone; });
    isDownloading = false;

    const HttpResponse& response = download->response;
    GameEnginePropertyList downloaded;
    // As for the configuration, a value that cannot be read costs only its key; what came in is kept and cached.
    if (!response.IsOk() || downloaded.LoadFromString(response.body) == GameEnginePropertyList::Intake::Broken) {
        LogInfo("Patch: Failed to download patch, {}", response.IsOk() ? "not a property list" : response.error);
        co_return;
    }
    plist = std::move(downloaded);
    plist.SaveToFile(GameEngineStorage::GetAbsoluteStoragePath(localCacheFileName), build.patchCacheKey);
    hasDownloaded = true;
    GetScene().Broadcast(kApplyPatchMessage);
    patchDownloadedDelegate.Raise();
}

}  // namespace fw
