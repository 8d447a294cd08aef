/*
 * Answers picture requests from the disk cache when it can and over HTTP otherwise. DownloadImage
 * handles the empty address and the cached picture itself, within the call. For the rest it starts
 * Fetch as a routine, which waits for the download, stores the decoded picture and then hands it
 * over.
 */
#include "game/foundation/game_engine_download.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "game/foundation/game_engine.h"

namespace fw {
namespace {

using CachePath = std::optional<std::filesystem::path>;

/// Nothing for an address whose last element would name a folder.
CachePath CachePathOf(const std::string& url) {
    const std::string fileName = Split(url, '/').back();
    if (fileName.empty() || fileName == "." || fileName == "..") return std::nullopt;
    return GetPlatform().FilesFolder() / "GameEngineDownloadCache" / fileName;
}

void Cache(const Texture& texture, const std::string& url, const std::filesystem::path& file) {
    try {
        // The address alone picks the format: JPEG if ".jpg" occurs anywhere in it, otherwise PNG.
        WriteFileAtomically(file, Contains(url, ".jpg") ? texture.EncodeJpeg() : texture.EncodePng());
    } catch (const std::exception&) {
        // The picture is fetched again next time.
    }
}

// The arguments are taken by value because the routine goes on after DownloadImage has returned,
// when a reference to the caller's address could dangle.
Routine Fetch(std::string url, GameEngineDownload::Callback onDownloaded, CachePath cachePath) {
    const auto download = Service<Http>().Get(url);
    co_await Until([download] { return download->isDone; });

    const HttpResponse& response = download->response;
    const TexturePtr texture = response.IsOk() ? Texture::Decode(response.body) : nullptr;
    if (!texture) {
        LogWarning("GameEngineDownload, failed to download '{}' with {}", url,
                   response.IsOk() ? "an answer that is no picture" : response.error);
        co_return;
    }
    if (cachePath) Cache(*texture, url, *cachePath);
    onDownloaded(texture);
}

}  // namespace

void GameEngineDownload::DownloadImage(const std::string& url, Callback onDownloaded, bool noCache) {
    if (url.empty()) return onDownloaded(nullptr);

    // With noCache the path stays empty, which skips both the look-up here and the storing in
    // Fetch.
    const CachePath cachePath = noCache ? std::nullopt : CachePathOf(url);
    if (const TexturePtr cached = cachePath ? Texture::Load(*cachePath) : nullptr) return onDownloaded(cached);
    GameEngine::Instance()->StartRoutine(Fetch(url, std::move(onDownloaded), cachePath));
}

}  // namespace fw
