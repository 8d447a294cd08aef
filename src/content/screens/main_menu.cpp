/*
 * Builds the title screen and the pictures behind it. AddBackground stacks a backdrop, the title
 * picture and the logo, and gives the Background component handles to them so that it can fade
 * between them. AddMainMenu adds the buttons and takes the background from the scene, so the
 * caller must have stored it there before. It also stores the menu in scene.main, which the level
 * map and the match result use at once, so it has to run before they are added.
 */
#include "content/screens/dialogs.h"
#include "content/screens/front_screens.h"
#include "content/screens/menu_widgets.h"
#include "engine/animation/animator.h"
#include "engine/render/pictures.h"

namespace fw::content {
namespace {

using kit::Align;

constexpr float kColumnMiddle = 290;  // of the logo and the buttons, from the left edge
constexpr Vec2 kLogoSize{500, 300};

// The picture's key is the node's name as well.
ui::Image& Backdrop(Node& layer, const char* picture) {
    return kit::Photo(layer, picture, Pictures().Get(picture), 0);
}

/// The lettering, and the wheel that turns beside it.
std::vector<Handle<ui::Image>> AddLogo(Node& layer) {
    // The place is that of the left edge, so half the width comes off the middle: 290 - 250 = 40.
    // The buttons below do the same, 290 - 170 = 120, and so share the logo's middle line.
    Node& logo = kit::Place(kit::Area(layer, "Logo"), Align::Left, {kColumnMiddle - kLogoSize.x / 2, 130}, kLogoSize);
    logo.SetLocalEulerAngles({0, 0, 4});
    ui::Image& wheel = kit::Picture(kit::Place(kit::Area(logo, "Hub"), Align::Center, {160, 78}, Vec2{150}), "Wheel",
                                    Pictures().Get("front/logo_wheel"));
    // One full turn in 5 seconds, 72 degrees a second. It ends at the angle where it began, so the
    // loop shows no jump. The empty path means the wheel itself; the hub around it holds the
    // position and is not turned.
    AnimationClip turn(5, Playback::Loop);
    turn.EulerAngles("", {{0, {}}, {5, {0, 0, -360}}});
    PlayInLoop(wheel, std::move(turn));
    return {wheel, kit::Picture(logo, "Lettering", Pictures().Get("front/logo"))};
}

}  // namespace

Background& AddBackground(Node& layer) {
    auto& background = layer.Add<Background>();
    background.backgroundAfterMainMenu = Backdrop(layer, "front/backdrop");
    background.background = Backdrop(layer, "front/title");
    background.backgroundInlays = AddLogo(layer);
    // White with an alpha of 0, so a picture faded to this colour lets the layers below it show.
    background.colorBlurred = kWhite.WithAlpha(0);
    background.blurTransitionSpeed = 0.2f;
    background.normalTransitionSpeed = 0.5f;
    // What the title picture fades into.
    kit::Patch(layer, "Base", kit::kNavyLight).GetNode().SetSiblingIndex(0);
    return background;
}

void AddMainMenu(MenuSceneParts& scene) {
    auto& menu = kit::BareMenu<MenuMain>(scene.screens);
    menu.location = "Main";
    menu.dontShowNewsFeed = false;
    menu.notificationsAllowed = GameEnginePlayerAccountNotification::Notification;
    menu.templateDialog = DialogTemplate();
    menu.background = scene.background;
    Node& sheet = kit::Sheet(menu);

    // Two large buttons and the gap between them take 92 + 14 + 92 = 198 of the height.
    constexpr Vec2 kButtonsSize{340, 200};
    auto& column =
        kit::Place(kit::Column(sheet, 14), Align::Left, {kColumnMiddle - kButtonsSize.x / 2, -160}, kButtonsSize);
    const kit::ButtonLook large = kit::kPrimary.Sized(kButtonsSize.x, 92);
    menu.buttonPlay = kit::OnClick(kit::Button(column, "Play", "PLAY", large, "play"), menu, &MenuMain::OnPlayClicked);
    menu.buttonTutorial =
        kit::OnClick(kit::Button(column, "Tutorial", "LET'S RIDE", large, "bike"), menu, &MenuMain::OnTutorialClicked);
    menu.buttonMoreGames =
        kit::OnClick(kit::Button(column, "MoreGames", "MORE GAMES"), menu, &MenuMain::OnMoreGamesClicked);
    menu.buttonAutoPlay = kit::OnClick(kit::Button(column, "AutoPlay", "AUTOPLAY"), menu, &MenuMain::OnAutoPlayClicked);

    auto& corner = kit::Place(kit::Row(sheet, kit::kGap, Align::Right), Align::TopRight, Vec2{-kit::kMargin},
                              {200, kit::kTouchSize});
    menu.buttonSettings = kit::OnClick(kit::IconButton(corner, "Settings", "settings", kit::kNavyLight), menu,
                                       &MenuMain::OnSettingsClicked);
    // The cancel key asks about quitting here, as this is the first menu and has none to go back
    // to.
    kit::Shortcut(kit::OnClick(kit::IconButton(corner, "Quit", "power", kit::kNavyLight), menu, &MenuMain::OnAskQuit),
                  "UICancel");
    menu.labelVersion = kit::Place(kit::Label(sheet, kit::kCaption.Colored(kWhite).Right().OverPicture()),
                                   Align::BottomRight, {-kit::kMargin, 14}, {240, 24});

    // Set once the buttons exist, with play ahead of the tutorial.
    menu.initialSelectables = {menu.buttonPlay.Get(), menu.buttonTutorial.Get()};
    scene.manager.intialMenu = menu;
    scene.manager.menuMain = menu;
    scene.main = menu;
}

}  // namespace fw::content
