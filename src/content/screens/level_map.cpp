/*
 * Builds the screen on which a race is picked: a sideways list for level cards, a signpost for
 * either end and a row of page dots. AddLevelMap makes the menu, lets AddCardRow fill it, then
 * ties it to the main menu and to the two buttons that open it. It reads the header, the main
 * menu, the preview and the buttons from the scene, so these must be in place first. The card and
 * dot templates that it looks up by name come from RegisterMatchScreens.
 */
#include "content/items/items.h"
#include "content/screens/dialogs.h"
#include "content/screens/match_pictures.h"
#include "content/screens/match_screens.h"
#include "game/menu_framework/game_engine_scroll_indicators.h"
#include "game/menus_front/modes/menu_game_mode_free_ride.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr float kCardSpacing = 22;
/// The focus keeps this far from the screen's edges, so the next card always shows.
constexpr float kViewInset = 150;
// On a screen 1136 wide the viewport keeps 1136 - 300 = 836, with its middle at 418. A spacer of
// (836 - 268) / 2 - 22 = 262, one gap of 22 and half a card, 134, add up to that 418, so an end
// card can rest in the middle.
constexpr float kSpacerWidth = (1136 - 2 * kViewInset - kLevelCardSize.x) / 2 - kCardSpacing;
constexpr float kRoadRoom = 58;  // below the cards

// Serves both as the template "LevelMapDot" and for the one dot that AddCardRow puts into the row
// itself.
void BuildPageDot(Node& node) {
    ui::BoxOf(node);
    auto& dot = kit::Size(node, Vec2{8}).Add<ui::Image>();
    dot.shape.radius = ui::kFullyRound;
    dot.takesHits = false;
}

/// A spacer that lets the first or the last card reach the middle, and marks that end of the campaign.
Node& AddSignpost(kit::NodeRef parent, std::string name, std::string_view icon, std::string text, Color color) {
    Node& spacer = kit::Size(kit::Area(parent, std::move(name)), {kSpacerWidth, kLevelCardSize.y});
    kit::Place(kit::Picture(spacer, "Rays", kit::RaysPicture()), Align::Center, {0, 24}, Vec2{300}).color.a = 0.45f;
    ui::Image& disc = kit::Place(kit::Card(spacer, "Sign", kit::kNavy), Align::Center, {0, 24}, Vec2{112});
    disc.shape.radius = ui::kFullyRound;
    disc.shape.outlineWidth = 4;
    disc.shape.outlineColor = color;
    kit::Icon(disc, icon, 64, color);
    // The disc ends at 24 - 56 = -32 and the label begins at -60 + 18 = -42, which leaves a gap of
    // 10.
    kit::Place(kit::Label(spacer, kit::kHeading.OverPicture(), std::move(text)), Align::Center, {0, -60},
               {kSpacerWidth, 36});
    return spacer;
}

void AddCardRow(MenuGameModeFreeRide& menu) {
    const kit::ListParts list = kit::HorizontalList(kit::Sheet(menu), "Levels", kCardSpacing);
    kit::Fill(list.node, {.top = kit::kHeaderHeight + 64, .bottom = 30});
    kit::Fill(*list.area.viewport, Margins::Symmetric(kViewInset, 0));
    // The viewport is narrower than the screen, so its mask would cut off the neighbouring cards.
    // An outset equal to the inset lets them show right up to the screen's edges.
    list.area.viewport->GetNode().Require<ui::Mask>().outset = Margins::Symmetric(kViewInset, 0);
    list.content.Require<ui::StackLayout>().SetPadding({.bottom = kRoadRoom});
    menu.scrollView = list.view;
    menu.panelLevelNodes = list.content;
    menu.placeholderStart = AddSignpost(list.area.viewport, "Start", "bike", "START", kWhite);
    menu.placeholderEnd = AddSignpost(list.area.viewport, "End", "trophy", "CHAMPION", kit::kGold);

    Node& dots = kit::Dock(kit::Row(kit::Sheet(menu), 6), Align::Bottom, 12, {.bottom = 14}).GetNode();
    menu.scrollIndicators = dots.Add<GameEngineScrollIndicators>();
    menu.scrollIndicators->templateDot = Templates().Find("LevelMapDot");
    menu.scrollIndicators->colorSelected = kWhite;
    menu.scrollIndicators->colorNotSelected = kit::kNavyDeep.WithAlpha(0.55f);
    BuildPageDot(dots.AddChild("Dot"));
}

}  // namespace

void AddLevelMap(MenuSceneParts& scene) {
    using Kind = GameEnginePlayerAccountNotification::Kind;
    auto& menu = kit::Screen<MenuGameModeFreeRide>(scene.screens, "RACE BATTLE", "LevelMap");
    menu.notificationsAllowed = Kind::Notification | Kind::Reward | Kind::Offer | Kind::Challenge;
    menu.menuHeader = scene.header;
    menu.menuMain = scene.main;
    menu.menuGameModeSelect = scene.gameMode;
    menu.labelHeader = kit::TitleOf(menu);
    menu.buttonBack = kit::BackButton(menu, &MenuGameModeFreeRide::OnBackClicked);
    menu.initialSelectedObject = menu.buttonBack->GetNode();
    AddCardRow(menu);

    menu.templatePanelLevelNode = Templates().Find<PanelLevelNode>("PanelLevelNode");
    menu.templateDialog = DialogTemplate();
    menu.templateDialogTutor = DialogTutorTemplate(scene.preview.view);
    menu.templateDialogNextBike = DialogNextBikeTemplate(scene.preview.view);
    menu.itemCameraSwitch = &NamedItem(item_ids::kCameras);

    scene.main->backToMenus.emplace_back(menu);
    // Assigned from right to left: training and race battle both open this menu.
    scene.buttons.training->menuToOpen = scene.buttons.raceBattle->menuToOpen = menu;
}

void RegisterMatchScreens() {
    RegisterMatchPictures();
    Templates().Register("PanelLevelNode", BuildLevelCard);
    Templates().Register("LevelMapDot", BuildPageDot);
}

}  // namespace fw::content
