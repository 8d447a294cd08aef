/*
 * Decides whether a promotion is due and gets its pictures ready. Each downloaded app
 * configuration replaces the feeds; AddFeed then loads both pictures from the cache folder or
 * starts their downloads. OnShowNewsfeed is tried after a configuration was read, after a picture
 * has arrived and at each change of location, and it does nothing unless all its conditions hold.
 * ShowNewsfeed creates the menu, which calls OnCloseNewsfeed when it goes, and that sets and
 * stores the date from which the next promotion may appear.
 */
#include "game/services/engagement/game_engine_newsfeed.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_app_config.h"
#include "game/foundation/game_engine_misc.h"
#include "game/foundation/game_engine_storage.h"
#include "game/foundation/game_engine_texture_scale.h"
#include "game/services/analytics/game_engine_analytics.h"
#include "game/services/engagement/game_engine_newsfeed_menu.h"

namespace fw {
namespace {

using FeedImage = GameEngineNewsfeedFeed::Image;

constexpr std::string_view kNextShowDateKey = "NewsfeedNextShownDate";
constexpr int kCachedSidePixels = 1024;

std::string_view NameOf(Orientation orientation) {
    return orientation == Orientation::Portrait ? "portrait" : "landscape";
}

void ReportError(const std::string& error) {
    GameEngineAnalytics::Instance()->DesignEvent("Newsfeed:Error:" + error);
}

// Returns false in every case, so that a reader can log and give up in one statement.
bool RefuseConfiguration(std::string_view reason) {
    LogWarning("GameEngineNewsfeed: cannot read the configuration: {}", reason);
    return false;
}

/// The name comes from outside, and must not lead out of the cache folder.
bool IsPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv literal keeps the zero byte as part of the set; a plain C string would end before it.
    // "promo.png" passes, "../promo.png" fails at the slash.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

// The suffix completes the keys, as in "ImageURLLandscape". A name that is refused leaves the path
// unset, and LoadImage then neither reads nor downloads that picture.
FeedImage ReadImage(const GameEnginePropertyList& entry, const std::string& keySuffix) {
    FeedImage image;
    image.url = entry.getString("ImageURL" + keySuffix, "");
    if (const std::string name = entry.getString("ImageLocalFileName" + keySuffix, ""); IsPlainFileName(name)) {
        image.localFileName = name;
        image.localFilePath = GetPlatform().FilesFolder() / "Newsfeed" / name;
    }
    return image;
}

/// Makes the cached picture from a download. Null when that is no picture.
TexturePtr DownloadNewsfeedImage(const HttpResponse& download, const std::string& filename,
                                 const std::filesystem::path& filepath) {
    TexturePtr texture = Texture::Decode(download.body);
    if (!texture) return nullptr;

    // Scaled in place before encoding, so the picture shown now and the one in the cache have the
    // same size.
    GameEngineTextureScale::Bilinear(*texture, kCachedSidePixels, kCachedSidePixels);
    LogInfo("GameEngineNewsfeed: Saving downloaded image {} to {}", filename, filepath.string());
    try {
        // The file name decides the format: "promo.jpg" is stored as JPEG, "promo.png" and names
        // without ".jpg" as PNG.
        WriteFileAtomically(filepath, Contains(filename, ".jpg") ? texture->EncodeJpeg() : texture->EncodePng());
    } catch (const std::system_error& failure) {
        // A failed write costs only the cache. The texture is still returned and can be shown in
        // this session.
        LogWarning("GameEngineNewsfeed: cannot cache the image: {}", failure.what());
    }
    return texture;
}

}  // namespace

FeedImage& GameEngineNewsfeedFeed::ImageFor(Orientation orientation) {
    return orientation == Orientation::Portrait ? imagePortrait : imageLandscape;
}

void GameEngineNewsfeed::OnCreate() {
    // First, because a late subscriber to the configuration is called at once.
    nextShowDate = GameEngineStorage::Instance()->plist.getDate(kNextShowDateKey, DateTime::Min());
    // Until a configuration has been read there are no feeds, and a change of location has no
    // effect.
    GameEngine::locationChangedEvent.Add(this, &GameEngineNewsfeed::OnLocationChanged);
    GameEngineAppConfig::appConfigDownloadedEvent.Add(this, &GameEngineNewsfeed::OnAppConfigDownloaded);
}

void GameEngineNewsfeed::OnAppConfigDownloaded() {
    // Cleared before anything is checked, so a configuration without an enabled newsfeed also
    // takes away the earlier promotions.
    feeds.clear();
    const GameEnginePropertyList* newsfeed = GameEngineAppConfig::Instance()->appConfig.getPropertyList("Newsfeed");
    if (newsfeed && newsfeed->getBool("Enabled", false) && ReadConfiguration(*newsfeed)) OnShowNewsfeed();
}

bool GameEngineNewsfeed::ReadConfiguration(const GameEnginePropertyList& newsfeed) {
    // The current values serve as defaults, so a key missing from a new configuration keeps what
    // was set before.
    showLocations = newsfeed.getString("ShowLocations", showLocations);
    hideLocations = newsfeed.getString("HideLocations", hideLocations);
    showEverySeconds = newsfeed.getInt("ShowEverySeconds", showEverySeconds);
    if (newsfeed.ContainsKey("Pacing")) {
        const GameEnginePropertyList* pacing = newsfeed.getPropertyList("Pacing");
        if (!pacing) return RefuseConfiguration("\"Pacing\" is no dictionary");
        // Unlike the settings above, a "Pacing" section without this key sets the delay back to 0,
        // which turns pacing off.
        pacingFirstInterstitialAfterMinutes = pacing->getInt("FirstNewsfeedAfterMinutes", 0);
    }

    const PropertyArray* entries = newsfeed.getArray("Feeds");
    if (!entries) return RefuseConfiguration("\"Feeds\" is no array");
    for (const PropertyValue& value : *entries) {
        const auto* entry = value.As<GameEnginePropertyList>();
        if (!entry) return RefuseConfiguration("a feed is no dictionary");
        AddFeed(*entry);
    }
    return true;
}

void GameEngineNewsfeed::AddFeed(const GameEnginePropertyList& entry) {
    const std::optional<std::string> link = entry.getString("Link", std::nullopt);
    // A feed must be enabled explicitly and have a link; others are skipped without stopping the
    // reading.
    if (!entry.getBool("Enabled", false) || !link) return;

    const auto feed = std::make_shared<GameEngineNewsfeedFeed>(GameEngineNewsfeedFeed{
        .name = entry.getString("Name", "Unknown"),
        .linkUrl = *link,
        .linkAnalyticsUrl = entry.getString("LinkAnalytics", ""),
        .imageLandscape = ReadImage(entry, "Landscape"),
        .imagePortrait = ReadImage(entry, "Portrait"),
    });
    feeds.push_back(feed);
    LoadImage(feed, Orientation::Landscape);
    LoadImage(feed, Orientation::Portrait);
}

void GameEngineNewsfeed::LoadImage(const NewsfeedFeedPtr& feed, Orientation orientation) {
    FeedImage& image = feed->ImageFor(orientation);
    if (!image.localFilePath) return;

    // The cache is looked up by file name alone and the address is not compared, so a new picture
    // needs a new name to be fetched.
    image.texture = Texture::Load(*image.localFilePath);
    if (image.texture)
        LogInfo("GameEngineNewsfeed: Loading cached {} image from {}", NameOf(orientation),
                image.localFilePath->string());
    else if (orientation == Orientation::Portrait)
        StartRoutine(DownloadPortraitNewsfeedImage(feed));
    else
        StartRoutine(DownloadLandscapeNewsfeedImage(feed));
}

Routine GameEngineNewsfeed::DownloadLandscapeNewsfeedImage(NewsfeedFeedPtr feed) {
    return DownloadImage(std::move(feed), Orientation::Landscape);
}

Routine GameEngineNewsfeed::DownloadPortraitNewsfeedImage(NewsfeedFeedPtr feed) {
    return DownloadImage(std::move(feed), Orientation::Portrait);
}

// The feed is taken by value, so the routine keeps it alive while it waits, even if a new
// configuration has emptied the list. The reference to its image stays valid for the same reason.
// The image must have a local path, which LoadImage has checked.
Routine GameEngineNewsfeed::DownloadImage(NewsfeedFeedPtr feed, Orientation orientation) {
    FeedImage& image = feed->ImageFor(orientation);
    LogInfo("GameEngineNewsfeed: Downloading {} newsfeed image {}", NameOf(orientation), image.url);
    image.isDownloading = true;
    const auto download = Service<Http>().Get(image.url);
    co_await Until([download] { return download->isDone; });
    // Reset before the result is looked at, so that a failed download does not count as still
    // running.
    image.isDownloading = false;

    const HttpResponse& response = download->response;
    if (!response.IsOk()) {
        ReportError("ImageFetchFailed:" + response.error);
        LogInfo("GameEngineNewsfeed: Failed to download {} image {}", NameOf(orientation), response.error);
        co_return;
    }
    image.texture = DownloadNewsfeedImage(response, image.localFileName, *image.localFilePath);
    if (image.texture)
        OnShowNewsfeed();
    else
        ReportError("ImageFetchFailed:Unknown Error");
}

void GameEngineNewsfeed::OnShowNewsfeed(const std::optional<std::string>& location) {
    // Only the first feed is considered; if it cannot be shown, no later one takes its place.
    if (isShowing || feeds.empty() || !feeds.front()->isEnabled) return;
    // Before any screen has named itself there is nowhere to show, whatever the lists say.
    const std::string& where = location ? *location : GameEngine::Instance()->location();
    if (where.empty()) return;

    const Orientation orientation = GetScreen().GetOrientation();
    if (const FeedImage& image = feeds.front()->ImageFor(orientation); !image.texture) {
        LogInfo("GameEngineNewsfeed: No newsfeed image for {} orientation", NameOf(orientation));
        // A picture still on its way is no error, since DownloadImage tries again once it has
        // arrived.
        if (!image.isDownloading) ReportError("WrongOrientation");
        return;
    }
    // With no stored date nextShowDate is DateTime::Min(), so the first promotion does not have to
    // wait for it.
    if (ShouldPace() || DateTime::Now() <= nextShowDate) return;
    if (IsAllowedAt(where)) ShowNewsfeed(feeds.front());
}

// Hiding wins over showing, and an empty list covers nothing. With "All" to show and "Shop" to
// hide, "Menu" is allowed and "Shop" is not; with nothing to show, no location is.
bool GameEngineNewsfeed::IsAllowedAt(const std::string& location) const {
    const auto covers = [&](const std::string& list) {
        using GameEngineMisc::CommaSeparatedStringMatches;
        return !list.empty() &&
               (CommaSeparatedStringMatches(list, location) || CommaSeparatedStringMatches(list, "All"));
    };
    return !covers(hideLocations) && covers(showLocations);
}

// With 30 minutes and an installation at 10:00 this holds until just before 10:30. Values below 1
// switch pacing off.
bool GameEngineNewsfeed::ShouldPace() const {
    if (pacingFirstInterstitialAfterMinutes < 1) return false;
    const DateTime installDate = GameEngineStorage::Instance()->installDate;
    return installDate + TimeSpan::Minutes(pacingFirstInterstitialAfterMinutes) > DateTime::Now();
}

void GameEngineNewsfeed::ShowNewsfeed(NewsfeedFeedPtr feed) {
    // Blocks further promotions until OnCloseNewsfeed() clears it.
    isShowing = true;
    gameEngineNewsFeedMenu = templateNewsfeedMenu.Instantiate();
    // The menu gets its feed only after it has been instantiated. Its OnStart reads the feed, so
    // its OnCreate must do without.
    gameEngineNewsFeedMenu->feed = std::move(feed);
}

void GameEngineNewsfeed::OnCloseNewsfeed() {
    SetNextShowDate();
    isShowing = false;
}

void GameEngineNewsfeed::SetNextShowDate() {
    // Counted from the closing: with 3600 seconds, one closed at 12:00 keeps the next away until
    // after 13:00. Saved at once, so that OnCreate finds the date after a restart.
    nextShowDate = DateTime::Now() + TimeSpan::Seconds(showEverySeconds);
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    storage.plist.setDate(kNextShowDateKey, nextShowDate);
    storage.Save();
}

}  // namespace fw
