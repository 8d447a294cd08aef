/*
 * Builds two views that promote other content: a newsfeed picture that fills the screen, and a
 * popup with a paged grid of games. The newsfeed sets up a canvas on its own root, while the popup
 * belongs to the menu scene and is opened through the main menu. The grid's tiles come from
 * BuildGameTile, which the popup gets as a template. A tile's buttons call its own entry, and
 * reach the popup only to scroll the tile into view.
 */
#include "content/screens/service_screens.h"
#include "content/sounds/sound_names.h"
#include "game/services/engagement/game_engine_more_games_menu.h"
#include "game/services/engagement/game_engine_newsfeed_menu.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr int kTileColumnsInView = 3;
constexpr int kTileRows = 2;

AudioSource& AddClickSource(Node& node) {
    auto& source = node.Add<AudioSource>();
    source.clip = Sounds().Get(sounds::kClick);
    // The click isn't spatial, so its loudness doesn't depend on where the node is.
    source.spatial = false;
    return source;
}

void AddCloseButtons(GameEngineNewsfeedMenu& view, GameEngineNewsfeedMenu::CloseButtons& pair, float size) {
    // `inwards` is the sign that leads from a corner into the screen: 1 moves a button right from
    // the left corner, and -1 moves it left from the right one. The -1 for y moves both down.
    const auto add = [&](Align corner, float inwards) -> ui::Button& {
        ui::Button& button = kit::IconButton(view, "CloseNewsfeed", "close", kit::kBlue, size);
        kit::Place(button, corner, Vec2(inwards, -1) * kit::kMargin).GetNode().Add<ui::Group>();
        // The view switches navigation off, so a gamepad needs these.
        kit::OverlayShortcut(button, "UICancel").keys.push_back("UISubmit");
        return kit::OnClick(button, view, &GameEngineNewsfeedMenu::OnCloseClicked);
    };
    pair.left = add(Align::TopLeft, 1);
    pair.right = add(Align::TopRight, -1);
}

void BuildGameTile(Node& root) {
    auto& tile = root.Add<GameEngineMoreGamesEntry>();
    ui::BoxOf(root);
    ui::Image& card = kit::Fill(kit::Card(root), Margins::All(8));
    // The photo stops 76 above the card's bottom, which leaves that strip for the row with the
    // description and the buttons.
    tile.imagePreview = kit::Fill(kit::Photo(card, "Preview", {}, {kit::kCardRadius, 0}), {.bottom = 76});

    auto& row = kit::Dock(kit::Row(card, 8), Align::Bottom, kit::kTouchSize, {14, 10, 0, 12});
    tile.labelDescription = kit::Grow(kit::Label(row, kit::kHeading.Sized(21).Left()));
    ui::Button& trailer = kit::IconButton(row, "Trailer", "play", kit::kBlue);
    ui::Button& get = kit::AsButton(kit::Size(kit::Card(row, "Get", kit::kPositive.color), Vec2{kit::kTouchSize}));
    tile.imagePlayVideo = kit::FaceOf(kit::OnClick(trailer, tile, &GameEngineMoreGamesEntry::OnPlayVideoClicked));
    tile.imageGet =
        kit::Fill(kit::Picture(kit::OnClick(get, tile, &GameEngineMoreGamesEntry::OnClick), "Store"), Margins::All(12));
    // Focus on either button scrolls the whole tile into view. The menu is looked up when the
    // focus arrives, because the tile is built from a template and doesn't know its parent yet. It
    // must be under a GameEngineMoreGamesMenu by then.
    for (const ui::Button* button : {&trailer, &get})
        kit::FocusOf(*button).onSelect.Add(
            &tile, [&tile] { tile.GetNode().GetInParents<GameEngineMoreGamesMenu>()->EnsureVisible(tile); });
}

void AddTileGrid(GameEngineMoreGamesMenu& menu) {
    const kit::CarouselParts pages = kit::Carousel(kit::Body(menu), "Games", kTileColumnsInView, kTileRows);
    // Each tile keeps a margin of 8 around its card. The margins of -8 cancel it at the outer
    // edges, so that the cards line up with the body, and the bottom margin keeps the grid above
    // the row of links.
    kit::Fill(pages.node, {-8, -8, -8, kit::kTouchSize + 8});
    // The tiles' own buttons take the focus, and a grid places them.
    pages.selectable.SetEnabled(false);
    pages.content.Require<ui::StackLayout>().SetEnabled(false);
    menu.scrollRect = pages.area;
    menu.entriesList = pages.content;
    menu.gridLayoutGroup = pages.content.Add<ui::GridLayout>();
    menu.sourceEntry = {"MoreGamesEntry", BuildGameTile};
}

}  // namespace

void BuildNewsfeedMenu(Node& root) {
    ui::AddCanvas(root, kit::kSystemOrder - 1);  // an advert that comes with it is shown first
    auto& view = root.Add<GameEngineNewsfeedMenu>();
    view.audioSource = AddClickSource(root);

    // Pictures are cached as squares, and stretched back by filling the screen.
    view.newsFeedImage = kit::Patch(root, "Promotion", kWhite);
    // The button on this picture gets its clicks through the image, so the image has to take hits.
    view.newsFeedImage->takesHits = true;
    auto& picture = view.newsFeedImage->GetNode().Add<ui::Button>();
    // A picture that shrank when pressed would bare the edges of the screen. Without navigation,
    // the focus can't move onto it either.
    picture.pressedScale = 1;
    picture.navigation.mode = ui::NavigationMode::None;
    kit::OnClick(picture, view, &GameEngineNewsfeedMenu::OnImageClicked);

    // Both pairs are made at once and kept apart by orientation. The portrait buttons are larger,
    // 112 against 64.
    AddCloseButtons(view, view.closeLandscape, 64);
    AddCloseButtons(view, view.closePortrait, 112);
}

void AddMoreGamesMenu(MenuSceneParts& scene) {
    auto& menu = kit::Popup<GameEngineMoreGamesMenu>(scene.popups, "MORE GAMES", {1060, 590});
    AddClickSource(menu.GetNode());
    AddTileGrid(menu);

    auto& links = kit::Dock(kit::Row(kit::Body(menu), 20), Align::Bottom, kit::kTouchSize);
    const kit::ButtonLook look = kit::kSecondary.Sized(240, kit::kTouchSize);
    kit::OnClick(kit::Button(links, "Trailers", "TRAILERS", look, "movie"), menu,
                 &GameEngineMoreGamesMenu::OnTrailersClicked);
    kit::OnClick(kit::Button(links, "OurPage", "OUR PAGE", look, "thumb-up"), menu,
                 &GameEngineMoreGamesMenu::OnFacebookClicked);
    menu.initialSelectables = {kit::BackButton(menu, &GameEngineMoreGamesMenu::OnCloseClicked)};
    // The link goes into the main menu and not into the manager, so `scene.main` has to be filled
    // before this builder runs.
    scene.main->menuMoreGames = menu;
}

}  // namespace fw::content
