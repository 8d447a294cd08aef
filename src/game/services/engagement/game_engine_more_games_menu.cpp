/*
 * Fills a popup with one tile for each promoted game and fits the tiles to the screen. OnStart
 * copies the source entry for each definition, and each tile then handles its own clicks. Opening
 * the menu subscribes it to screen changes and lays out the grid; closing it ends the
 * subscription. The ad banner is hidden once the menu has opened and released again in Close().
 */
#include "game/services/engagement/game_engine_more_games_menu.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "engine/render/pictures.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_device.h"
#include "game/menu_framework/game_engine_snap_scroll_view.h"
#include "game/menu_framework/menu_manager.h"
#include "game/services/ads/game_engine_ads.h"
#include "game/services/analytics/game_engine_analytics.h"
#include "game/services/engagement/game_engine_more_games.h"

namespace fw {
namespace {

// The tiles in view, counted along and across the direction of scrolling.
constexpr int kTilesAlong = 3;
// A wide screen shows 3 columns of 2 rows, a tall one 2 columns of 3 rows.
constexpr int kTilesAcross = 2;
constexpr float kFixupSeconds = 0.1f;

void ClickAndOpen(const std::string& address) {
    GameEngineAudio::Instance()->Click();
    GetPlatform().OpenAddress(address);
}

}  // namespace

void GameEngineMoreGamesEntry::SetDefinition(const GameEngineMoreGamesDefinition& definition) {
    gameName = definition.gameName;
    // The platform's links are picked here, once. An empty store link hides the whole tile, an
    // empty trailer link only its video button.
    link = definition.storeLink.get();
    trailerLink = definition.trailerLink.get();
    imagePreview->sprite = definition.previewSprite;
    labelDescription->SetText(ToUpper(gameName));
    imagePlayVideo->GetNode().SetActive(!trailerLink.empty());
    GetNode().SetActive(!link.empty());
}

void GameEngineMoreGamesEntry::OnStart() {
    const bool isAmazon = GameEngineDevice::Instance()->platform == GameEngineDevice::Platform::Amazon;
    imageGet->sprite =
        Pictures().Get(isAmazon ? "GameEngineMoreGamesMenuGetAmazon" : "GameEngineMoreGamesMenuGetAndroid");
}

void GameEngineMoreGamesEntry::OnClick() {
    GameEngineAnalytics::Instance()->DesignEvent("Moregames:Click:" + gameName);
    // Only the store link is turned into an affiliate link; the trailer opens as configured.
    const std::string address = GameEngine::MakeAffiliateLink(link);
    LogInfo("open url: {}", address);
    ClickAndOpen(address);
}

void GameEngineMoreGamesEntry::OnPlayVideoClicked() {
    if (!trailerLink.empty()) ClickAndOpen(trailerLink);
}

void GameEngineMoreGamesMenu::OnCreate() {
    audioSource = GetNode().Get<AudioSource>();
    Menu::OnCreate();
}

void GameEngineMoreGamesMenu::OnStart() {
    Menu::OnStart();
    // Tiles follow the list as it stands now, without sorting, so OnSort() must have run before
    // this for the priorities to count.
    for (const GameEngineMoreGamesDefinition& definition : GameEngineMoreGames::Instance()->definitions)
        sourceEntry.Instantiate(entriesList).SetDefinition(definition);
}

void GameEngineMoreGamesMenu::OnMenuOpen() {
    Menu::OnMenuOpen();
    GameEngine::screenPropertiesChanged.Add(this, &GameEngineMoreGamesMenu::OnScreenPropertiesChanged);
    FixupScroll();
    GameEngineAnalytics::Instance()->DesignEvent("Moregames:Show");
    // The second pass measures the scroll box again after 0.1 seconds, in case its size has
    // changed since opening.
    After("FixupScroll", kFixupSeconds, [this] { FixupScroll(); });
}

void GameEngineMoreGamesMenu::OnMenuOpened() {
    GameEngineAds::Instance()->ForceHideBanner(true);
    Menu::OnMenuOpened();
}

void GameEngineMoreGamesMenu::OnMenuClosed() {
    Menu::OnMenuClosed();
    GameEngine::screenPropertiesChanged.RemoveAll(this);
}

// The layout comes first, because a normalized position is relative to the size of the content. A
// later screen change redoes only the layout and leaves the position alone.
void GameEngineMoreGamesMenu::FixupScroll() {
    OnScreenPropertiesChanged();
    scrollRect->SetNormalizedPosition(ui::kVertical, 1);
}

void GameEngineMoreGamesMenu::OnScreenPropertiesChanged() {
    using Constraint = ui::GridLayout::Constraint;
    // A square screen counts as tall and scrolls vertically.
    const bool isWide = GetScreen().Width() > GetScreen().Height();
    scrollRect->horizontal = isWide;
    scrollRect->vertical = !isWide;

    ui::GridLayout& grid = *gridLayoutGroup;
    grid.constraint = isWide ? Constraint::FixedRows : Constraint::FixedColumns;
    grid.constraintCount = kTilesAcross;
    grid.fillAxis = isWide ? ui::kVertical : ui::kHorizontal;
    // Cells divide the visible box exactly: 1200 by 800 gives 1200/3 by 800/2, so 400 by 400.
    // Spacing has to be zero for the page to fit.
    grid.cellSize =
        scrollRect->GetBox().Size() / (isWide ? Vec2(kTilesAlong, kTilesAcross) : Vec2(kTilesAcross, kTilesAlong));
    grid.spacing = {};
    // Laid out at once, so that the snap view rebuilds from the new tile places and not the old
    // ones.
    ui::RebuildLayoutNow(grid.GetNode());
    scrollRect->GetNode().Require<GameEngineSnapScrollView>().RebuildContent();
}

void GameEngineMoreGamesMenu::EnsureVisible(GameEngineMoreGamesEntry& entry) {
    scrollRect->GetNode().Require<GameEngineSnapScrollView>().EnsureVisible(entry.GetNode(), false, false);
}

void GameEngineMoreGamesMenu::OnCloseClicked() {
    GameEngineAudio::Instance()->Click();
    Close();
}

void GameEngineMoreGamesMenu::Close() {
    // Undoes the hiding done in OnMenuOpened(), so the two calls belong together.
    GameEngineAds::Instance()->ForceHideBanner(false);
    menuManager->PopMenu();
}

void GameEngineMoreGamesMenu::OnGetItClicked(const std::string& url) {
    audioSource->Play();
    GetPlatform().OpenAddress(url);
}

void GameEngineMoreGamesMenu::OnTrailersClicked() {
    ClickAndOpen(GameEngine::buildConfiguration().trailerPlaylistURL);
}

void GameEngineMoreGamesMenu::OnFacebookClicked() {
    ClickAndOpen(GameEngine::buildConfiguration().likePageURL);
}

}  // namespace fw
