/*
 * Builds the menu in which the player picks what to ride: a showroom with rider and bike on the
 * left, and on the right large posters above a row of small tiles. AddGameModeMenu stores the new
 * menu in the scene before it calls the builders, because they reach it through scene.gameMode.
 * Posters and tiles alike go through AddModeButton, which makes the card and enters it in the
 * menu's lists; AddPoster and AddTile then add picture and text. Some of the finished buttons are
 * also kept in scene.buttons.
 */
#include "content/items/items.h"
#include "content/screens/event_screens.h"
#include "content/screens/front_screens.h"
#include "content/screens/menu_widgets.h"
#include "content/sounds/sound_names.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/pictures.h"
#include "game/account/currency_label_representation.h"
#include "game/account/notification.h"

namespace fw::content {
namespace {

using kit::Align;
using kit::Margins;

constexpr float kShowroomWidth = 390;
constexpr float kTileHeight = 124;
constexpr float kSpacing = 14;
constexpr float kRim = 4;

// The tiles give the first three values and leave the two lines empty, as AddTile makes no label
// to show them.
struct ModeLook {
    std::string name;  // of its node
    std::string caption;
    Color color;
    std::string online, offline;  // the line below the caption
};

/// A card that fills its share of a row or a column. The padlock behind it shows through once it is locked.
template <class T>
T& AddModeButton(MenuGameMode& menu, kit::NodeRef parent, const ModeLook& look, float share = 1) {
    // The socket takes the share of the row or column, and the card lies inside it. The padlock is
    // added before the card, so that the card covers it.
    ui::Image& socket = kit::Grow(kit::Well(parent, look.name + "Socket"), share);
    kit::Icon(socket, "lock", 44, kit::kMuted);
    ui::Image& card = kit::Card(socket, look.name, look.color);
    card.GetNode().Add<ui::Group>();
    ui::Button& button = kit::AsButton(card);
    // White as the tint leaves the card in its own color when the button is disabled.
    button.colors.disabled = kWhite;
    button.pressedScale = 0.975f;

    T& mode = card.GetNode().Add<T>();
    mode.menuGameMode = menu;
    mode.disableIfLocked = true;
    mode.slidingTextOnline = look.online;
    mode.slidingTextOffline = look.offline;
    // Both lists follow the order in which the buttons are built, so moving a call in AddPosters
    // or AddTiles also changes them. Race Battle comes first.
    menu.menuButtonGameModes.emplace_back(mode);
    menu.initialSelectables.emplace_back(button);
    return mode;
}

/// A picture over a band with the caption and a line of text.
template <class T>
T& AddPoster(MenuGameMode& menu, kit::NodeRef parent, const ModeLook& look, const char* picture, float textSize,
             float share = 1) {
    T& mode = AddModeButton<T>(menu, parent, look, share);
    // The band grows with the caption: a size of 40 gives 40 * 1.15 + 32 = 78, and 24 gives 59.6.
    // The picture's lower margin is the same value, so the picture ends where the band begins.
    const float band = textSize * 1.15f + 32;
    // The upper corners are rounder by the card's radius less the rim, which keeps the rim even
    // around the bend. The lower ones are square because they meet the band.
    kit::Fill(kit::Photo(mode, "Picture", Pictures().Get(picture), {kit::kCardRadius - kRim, 0}),
              {kRim, kRim, kRim, band});
    auto& texts = kit::Dock(kit::Column(mode, -3, Align::Left), Align::Bottom, band, {.left = 16, .right = 44});
    kit::Label(texts, kit::kHeading.Sized(textSize).Left(), look.caption).effects.shadowColor = kBlack.WithAlpha(0.28f);
    mode.labelSlidingText = kit::Label(texts, kit::kStrong.Sized(16).Left());
    // Half the band less half the icon's 44 centers the chevron in the band: for a band of 78 it
    // sits 17 above the edge and reaches up to 61.
    kit::Place(kit::Icon(mode, "chevron-right", 44), Align::BottomRight, {-4, band / 2 - 22});
    return mode;
}

/// A small card with a picture over its caption.
template <class T>
T& AddTile(MenuGameMode& menu, kit::NodeRef row, const ModeLook& look, SpritePtr picture) {
    T& mode = AddModeButton<T>(menu, row, look);
    kit::Fill(kit::Picture(mode, "Glow", kit::GlowPicture()), {0, 0, -8, 20}).color = kit::kSky.WithAlpha(0.55f);
    kit::Fill(kit::Picture(mode, "Picture", std::move(picture)), {8, 8, 6, 36});
    kit::Dock(kit::Label(mode, kit::kHeading.Sized(20), look.caption), Align::Bottom, 38);
    // Tiles lock offline unless the caller clears this again, as AddTiles does for the tutorial.
    mode.lockIfOffline = true;
    return mode;
}

MenuButtonGameMode& AddShopTile(MenuGameMode& menu, kit::NodeRef row, const ModeLook& look, const char* picture,
                                MenuButtonGameModeReward::Category category) {
    // The category is a field of the reward type, so the type is fixed here, while AddTile leaves
    // it to its caller.
    auto& tile = AddTile<MenuButtonGameModeReward>(menu, row, look, Pictures().Get(picture));
    tile.category = category;
    tile.imageAvailable = kit::Place(kit::Badge(tile, "NEW", kit::kRed, 24).pill, Align::TopRight, {-6, -6}).GetNode();
    return tile;
}

void AddFreeCoinsTile(MenuSceneParts& scene, kit::NodeRef row) {
    MenuGameMode& menu = *scene.gameMode;
    auto& tile = AddTile<MenuButtonGameModeFreeCoins>(menu, row, {"FreeCoins", "FREE COINS", kit::kNavyLight},
                                                      Pictures().Get("items/coins_video"));
    const kit::BadgeParts amount = kit::Badge(tile, "0", kit::kGold, 24);
    kit::Place(amount.pill, Align::TopRight, {-6, -6});
    menu.labelFreeCoins = amount.pill.GetNode().Add<GameEnginePlayerAccountCurrencyLabelRepresentation>();
    menu.labelFreeCoins->labelValue = amount.label;
    // The coins need the tile and the header's coin button as their two ends, so the header bar
    // has to be built before this menu.
    tile.coinMover = FlyingCoins(menu, &tile.GetNode(), &scene.header->buttonCoins->GetNode());
}

void AddPosters(MenuSceneParts& scene, kit::NodeRef parent) {
    MenuGameMode& menu = *scene.gameMode;
    // Leaves the lowest 124 + 14 = 138 of the parent free for the row that AddTiles docks there.
    auto& row = kit::Fill(kit::Row(parent, kSpacing), {.bottom = kTileHeight + kSpacing});
    row.expandHeight = true;
    scene.buttons.raceBattle = AddPoster<MenuButtonGameModeOnline>(
        menu, row,
        {"RaceBattle", "RACE BATTLE", kit::kOrange, "Beat your rivals and take the pot",
         "Offline: ride the open courses alone"},
        "front/race_battle", 40, 1.45f);

    // The column stands beside Race Battle in the row. Its two posters keep the default share of 1
    // and so divide its height evenly.
    auto& side = kit::Grow(kit::Column(row, kSpacing));
    auto& training = AddPoster<MenuButtonGameModeQuickGame>(
        menu, side, {"Training", "TRAINING", kit::kPositive.color, "Learn every bend", "Learn every bend"},
        "front/training", 24);
    training.finger = kit::Place(PointingFinger(training), Align::Center, {50, -10});
    scene.buttons.training = training;

    scene.buttons.events = AddPoster<MenuButtonGameModeOnline>(
        menu, side, {"Events", "EVENTS", kEventColor, "Daily and weekly cups", ""}, "front/events", 24);
    // Of the three posters this is the one set here to lock offline, so its offline line can stay
    // empty.
    scene.buttons.events->lockIfOffline = true;
}

void AddTiles(MenuSceneParts& scene, kit::NodeRef parent) {
    using Category = MenuButtonGameModeReward::Category;
    MenuGameMode& menu = *scene.gameMode;
    auto& row = kit::Dock(kit::Row(parent, kSpacing), Align::Bottom, kTileHeight);
    row.expandHeight = true;
    scene.buttons.bikes = AddShopTile(menu, row, {"Bikes", "BIKES", kit::kNavyLight}, "front/bikes", Category::Bike);
    scene.buttons.riders =
        AddShopTile(menu, row, {"Riders", "RIDERS", kit::kNavyLight}, "front/riders", Category::Character);

    auto& tutorial = AddTile<MenuButtonGameModeTutorial>(menu, row, {"Tutorial", "TUTORIAL", kit::kNavyLight},
                                                         Pictures().Get("front/teacher"));
    tutorial.lockIfOffline = false;
    tutorial.levelDefinitionTutorial = &TutorialLevel();
    AddFreeCoinsTile(scene, row);
}

/// The player's rider on their bike, with the names of both.
void AddShowroom(MenuSceneParts& scene, kit::NodeRef parent) {
    MenuGameMode& menu = *scene.gameMode;
    Node& showroom = kit::Dock(kit::Area(parent, "Showroom"), Align::Left, kShowroomWidth);
    Node& stage = kit::Place(kit::Area(showroom, "Stage"), Align::Center, {0, 34}, Vec2{430});
    // The negative margin lets the rays reach 40 beyond the stage on each side, which makes them
    // 430 + 80 = 510 across.
    ui::Image& rays = kit::Fill(kit::Picture(stage, "Rays", kit::RaysPicture()), Margins::All(-40));
    rays.color.a = 0.4f;
    AnimationClip turn(60, Playback::Loop);
    // The last key is one full turn from the first, so both look the same and the loop has no
    // visible jump.
    turn.EulerAngles("", {{0, {}}, {60, {0, 0, -360}}});
    PlayInLoop(rays, std::move(turn));
    PreviewPicture(stage, scene.preview);
    menu.playerBiker = scene.preview.biker;

    auto& names = kit::Place(kit::Column(showroom, 2), Align::Center, {0, -218}, {kShowroomWidth, 76});
    menu.characterName = kit::Label(names, kit::kTitle.OverPicture());
    menu.bikeName = kit::Label(names, kit::kHeading.Sized(22).Colored(kit::kGold).OverPicture());
}

}  // namespace

void AddGameModeMenu(MenuSceneParts& scene) {
    using Kind = GameEnginePlayerAccountNotification::Kind;
    auto& menu = kit::BareMenu<MenuGameMode>(scene.screens);
    menu.location = "GameMode";
    menu.dontShowNewsFeed = false;
    menu.notificationsAllowed =
        Kind::Notification | Kind::Reward | Kind::Offer | Kind::Wheel | Kind::News | Kind::Challenge;
    menu.menuHeader = scene.header;
    menu.menuMain = scene.main;
    menu.audioClipStandard = Sounds().Get(sounds::kMenuTune);
    menu.rewardPlayedTutorial = &NamedItem(item_ids::kPlayedTutorial);
    menu.rewardOpenedTrainingMenu = &NamedItem(item_ids::kOpenedTraining);
    scene.gameMode = menu;
    scene.manager.menuGameMode = menu;
    // The main menu is dereferenced here, so it must be in the scene before this one is added.
    scene.main->menuGameMode = menu;
    scene.main->backToMenus.emplace_back(menu);

    constexpr float kTop = kit::kHeaderHeight + 18;
    Node& body = kit::Fill(kit::Area(kit::Sheet(menu), "Body"), {kit::kMargin, kit::kMargin, kTop, 22});
    AddShowroom(scene, body);
    // The modes begin at 390 + 14 = 404, just right of the showroom and one gap.
    Node& modes = kit::Fill(kit::Area(body, "Modes"), {.left = kShowroomWidth + kSpacing});
    AddPosters(scene, modes);
    AddTiles(scene, modes);
    // The button starts at the same distance from the top as the body. It is added last so that it
    // lies over the showroom, which covers the same corner.
    kit::Place(kit::BackButton(menu, &MenuGameMode::OnBackClicked), Align::TopLeft, {kit::kMargin, -kTop});
}

}  // namespace fw::content
