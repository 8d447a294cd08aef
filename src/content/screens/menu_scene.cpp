/*
 * Builds the menu scene by running a list of screen builders over one shared MenuSceneParts, which
 * carries the manager, the parent nodes and the handles made so far. The background, the header
 * and the preview are made first, so that builders can store them in their screens. The queued
 * links run last. RegisterMenuScene registers the templates before the scene's builder, so that
 * the builder can look them up by name.
 */
#include "content/screens/menu_scene.h"

#include "content/items/items.h"
#include "content/screens/event_screens.h"
#include "content/screens/front_screens.h"
#include "content/screens/match_screens.h"
#include "content/screens/menu_widgets.h"
#include "content/screens/service_screens.h"
#include "content/screens/shop_screens.h"
#include "content/screens/social_screens.h"
#include "content/screens/social_widgets.h"

namespace fw::content {
namespace {

constexpr glm::ivec2 kPreviewPixels{560, 560};

/// A builder may use what those before it have added.
void AddScreens(MenuSceneParts& scene) {
    AddMainMenu(scene);
    AddGameModeMenu(scene);
    AddOptionsMenu(scene);
    AddLevelMap(scene);
    AddLobby(scene);
    AddMatchResult(scene);
    AddShop(scene);
    AddWheelOfFortune(scene);
    AddMoreGamesMenu(scene);
    AddMessageCenter(scene);
    AddNotificationPopup(scene);
    AddRewardPopup(scene);
    AddOfferPopup(scene);
    AddLoginPopup(scene);
    AddProfileScreens(scene);
    AddFriendsScreen(scene);
    AddLeaderboardScreen(scene);
    AddEventsScreen(scene);
    AddChallengePopup(scene);
}

void BuildMenuScene(Node& root) {
    const kit::MenuScene layers = kit::AddMenuScene(root);
    MenuSceneParts scene{.root = root, .manager = layers.manager, .screens = layers.screens, .popups = layers.popups};
    scene.manager.rewardPlayedTutorial = &NamedItem(item_ids::kPlayedTutorial);
    scene.manager.levelDefinitionTutorial = &TutorialLevel();
    scene.background = AddBackground(layers.backdrop);
    scene.header = AddHeaderBar(layers.header);
    scene.preview = AddRiderPreview(root, "GameModePreview", 0, kPreviewPixels);

    AddScreens(scene);
    // The scene parts are a local, so a link that captured them by reference is valid only until
    // this function returns. Links have to run here and can't be kept for later.
    for (const auto& link : scene.links) link();
}

}  // namespace

void RegisterMenuScene() {
    RegisterMenuWidgets();
    RegisterMatchScreens();
    RegisterShopCards();
    RegisterSocialWidgets();
    RegisterEventScreens();
    GetScene().Register(kMenuSceneName, BuildMenuScene);
}

}  // namespace fw::content
