#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game/foundation/game_engine_singleton.h"

namespace fw {

class GameEngineNewsfeedMenu;
class GameEnginePropertyList;
enum class Orientation;

/// One promotion of the app configuration.
struct GameEngineNewsfeedFeed {
    struct Image {
        std::string localFileName;
        std::optional<std::filesystem::path> localFilePath;  // where it is cached; none without a file name
        std::string url;
        TexturePtr texture;  // null until loaded
        bool isDownloading = false;
    };

    bool isEnabled = true;  // a disabled entry never makes a feed
    std::string name;       // for analytics
    std::string linkUrl;
    std::string linkAnalyticsUrl;  // requested at a click, if there is one
    Image imageLandscape;
    Image imagePortrait;

    Image& ImageFor(Orientation orientation);
};

/// Every download of the configuration makes new feeds, while a view or a download may still hold an old one.
using NewsfeedFeedPtr = std::shared_ptr<GameEngineNewsfeedFeed>;

/// Shows the game's own promotions over whatever screen is current. The app configuration says what, where and how
/// often.
class GameEngineNewsfeed : public GameEngineSingleton<GameEngineNewsfeed> {
public:
    static constexpr TemplateAttribute kTemplate{};

    Template<GameEngineNewsfeedMenu> templateNewsfeedMenu;
    std::string showLocations;  // both comma-separated; "All" matches every location
    std::string hideLocations;
    int showEverySeconds = 3600;                  // from the closing of one to the next
    int pacingFirstInterstitialAfterMinutes = 0;  // from the first installation

    std::vector<NewsfeedFeedPtr> feeds;  // only the first is ever shown
    Handle<GameEngineNewsfeedMenu> gameEngineNewsFeedMenu;
    DateTime nextShowDate;
    bool isShowing = false;

    /// Shows the promotion if it is due at that location, by default the current one.
    void OnShowNewsfeed(const std::optional<std::string>& location = std::nullopt);
    void ShowNewsfeed(NewsfeedFeedPtr feed);
    void OnCloseNewsfeed();
    void SetNextShowDate();
    /// Whether the installation is still too new for promotions.
    bool ShouldPace() const;

    void OnLocationChanged(const std::string& /*location*/) { OnShowNewsfeed(); }
    void OnAppConfigDownloaded();

    Routine DownloadLandscapeNewsfeedImage(NewsfeedFeedPtr feed);
    Routine DownloadPortraitNewsfeedImage(NewsfeedFeedPtr feed);

private:
    void OnCreate() override;
    bool IsAllowedAt(const std::string& location) const;
    /// False when the reading had to be broken off.
    bool ReadConfiguration(const GameEnginePropertyList& newsfeed);
    void AddFeed(const GameEnginePropertyList& entry);
    void LoadImage(const NewsfeedFeedPtr& feed, Orientation orientation);
    Routine DownloadImage(NewsfeedFeedPtr feed, Orientation orientation);
};

}  // namespace fw
