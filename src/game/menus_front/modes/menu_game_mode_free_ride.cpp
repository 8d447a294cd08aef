#include "game/menus_front/modes/menu_game_mode_free_ride.h"

#include "engine/core/text.h"
#include "game/account/player_account.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_device.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_math.h"
#include "game/foundation/game_engine_misc.h"
#include "game/items/game_profile.h"
#include "game/menu_framework/game_engine_scroll_indicators.h"
#include "game/menu_framework/game_engine_scroll_view.h"
#include "game/menu_framework/menu_manager.h"
#include "game/menus_front/modes/menu_game_mode.h"
#include "game/menus_front/modes/panel_level_node.h"

namespace fw {
namespace {

constexpr float kOpeningScrollBoost = 10;
constexpr float kCanvasMiddle = 568;

/// Early levels drop off the map as the player outgrows them, except for those who began with the first version.
bool IsOutgrown(const LevelDefinition& level) {
    constexpr int kFirstVersionThatHides = 2, kLastEarlyLevel = 24;
    const PlayerAccount& account = *PlayerAccount::Instance();
    const std::string started = account.GetPlayerData(player_data::kVersionGameStarted).value_or("");
    const int lowestRank = account.userProfile->rank() - account.titleData->GameConfiguration.ShowLevelsOlderThanRank;
    return ParseInt(started).value_or(kFirstVersionThatHides) >= kFirstVersionThatHides &&
           level.levelNo <= kLastEarlyLevel && level.rank < lowestRank;
}

bool IsListed(const LevelDefinition& level) {
    if (level.disabled || !level.isFreeRideLevel) return false;
    if (GameProfile::Instance()->IsTrainingSelected() && !level.isTrainingLevel) return false;
    if (!PlayerAccount::Instance()->IsUserLoggedIn() && !level.isOfflineLevel) return false;
    return !IsOutgrown(level);
}

/// Online, the first open level that has not been won, else the last open one. Offline, the one played last.
PanelLevelNode* CardToFocus(const std::vector<PanelLevelNode*>& cards) {
    const bool isOnline = PlayerAccount::Instance()->IsUserLoggedIn();
    const std::string lastPlayed = GameProfile::Instance()->GetLastPlayedLevel();
    PanelLevelNode* chosen = nullptr;
    for (PanelLevelNode* card : cards) {
        if (isOnline ? card->isLocked() : chosen && card->levelDefinition()->levelName != lastPlayed) continue;
        chosen = card;
        if (isOnline && card->gamesWon == 0) break;
    }
    return chosen;
}

}  // namespace

void MenuGameModeFreeRide::OnMenuOpening() {
    Menu::OnMenuOpening();
    levelSelected = nullptr;
    gameStarted = false;
    labelHeader->SetText(GameProfile::Instance()->IsTrainingSelected() ? "TRAINING" : "RACE BATTLE");
    BuildLevelNodes();

    scrollView->scrollSpeedOnFocusSelect *= kOpeningScrollBoost;
    for (const float delay : {0.05f, 0.1f, 0.15f}) After("CenterSelection", delay, [this] { CenterSelection(); });
    After("ResetScrollSpeed", 0.2f, [this] { ResetScrollSpeed(); });
}

void MenuGameModeFreeRide::BuildLevelNodes() {
    ParkPlaceholders();
    GameEngineMisc::DestroyChildObjects(*panelLevelNodes);
    placeholderStart->SetParent(panelLevelNodes, Keep::LocalPose);
    int count = 0;
    for (LevelDefinition* level : GameProfile::Instance()->levelDefinitions)
        if (IsListed(*level)) AddCard(*level, ++count);
    placeholderEnd->SetParent(panelLevelNodes, Keep::LocalPose);
    if (PanelLevelNode* card = CardToFocus(Cards())) FocusCard(*card);
}

PanelLevelNode& MenuGameModeFreeRide::AddCard(LevelDefinition& level, int number) {
    PanelLevelNode& card = templatePanelLevelNode.Instantiate(panelLevelNodes);
    card.GetNode().name += "_" + std::to_string(number);
    card.button->GetNode().Require<GameEngineFocusable>().SetNavigationUp(buttonBack);
    card.gameMode = GameProfile::Instance()->selectedGameModeDefinition();
    card.SetLevelDefinition(level);
    card.onNodeClicked = Bind([this](PanelLevelNode& clicked) { OnNodeClicked(clicked); });
    return card;
}

void MenuGameModeFreeRide::FocusCard(PanelLevelNode& card) {
    GameEngineInput::SetSelectedObject(&card.button->GetNode());
    initialSelectables = {card.button.Get()};
}

std::vector<PanelLevelNode*> MenuGameModeFreeRide::Cards() const {
    return panelLevelNodes->GetAllInChildren<PanelLevelNode>();
}

void MenuGameModeFreeRide::CenterSelection() {
    const Node* selected = GameEngineInput::selectedObject();
    const ui::Box* box = selected ? selected->Get<ui::Box>() : nullptr;
    if (!box || !scrollView->content) return;

    const float offCenter = box->ScreenRect().Center().x * GameEngineDevice::screenScaleFactor() - kCanvasMiddle;
    scrollView->StopScrolling();
    scrollView->content->SetAnchoredPosition(scrollView->content->AnchoredPosition() - Vec2{offCenter, 0});
}

void MenuGameModeFreeRide::ResetScrollSpeed() {
    scrollView->scrollSpeedOnFocusSelect /= kOpeningScrollBoost;
}

void MenuGameModeFreeRide::OnMenuOpened() {
    Menu::OnMenuOpened();
    HideSpinner();
    if (ReloginIfRequired()) return;
    SetNotificationsEnabled(false);
    scrollView->lastFocusedObject = nullptr;

    // Offline nothing could record that a dialog has been seen, so it would come back at every opening.
    const bool isOnline = PlayerAccount::Instance()->IsUserLoggedIn();
    if (GameProfile::Instance()->IsTrainingSelected())
        IntroduceTraining();
    else if (isOnline)
        IntroduceNextBattle();
    if (isOnline && IsCurrent() && !ShowShopCamera()) ShowBikePopup();

    GameProfile::Instance()->multiplayerResult = nullptr;
    SetNotificationsEnabled(IsCurrent());
}

void MenuGameModeFreeRide::OnMenuClosed() {
    Menu::OnMenuClosed();
    ParkPlaceholders();
}

void MenuGameModeFreeRide::ParkPlaceholders() {
    placeholderStart->SetParent(panelLevelNodes->Parent(), Keep::LocalPose);
    placeholderEnd->SetParent(panelLevelNodes->Parent(), Keep::LocalPose);
}

void MenuGameModeFreeRide::OnUpdate() {
    Menu::OnUpdate();
    const float width = scrollView->content->SizeDelta().x;
    if (width <= 0) return;
    const int count = int(GameProfile::Instance()->levelDefinitions.size());
    const float scrolled = -scrollView->content->AnchoredPosition().x;
    const float page =
        GameEngineMath::ScaleValueWithSourceClamped(scrolled, -0.5f * width, 0.49f * width, 0, float(count - 2));
    scrollIndicators->SetPage(int(page), count - 1);
}

void MenuGameModeFreeRide::OnAppPause(bool paused) {
    if (!paused && IsOpen() && IsCurrent() && PlayerAccount::Instance()->IsUserLoggedIn()) ReloginIfRequired();
}

bool MenuGameModeFreeRide::IsCurrent() const {
    return menuManager->CurrentMenu == this;
}

bool MenuGameModeFreeRide::ReloginIfRequired() {
    PlayerAccount& account = *PlayerAccount::Instance();
    if (!account.IsReLoginRequired(false, false)) return false;
    account.Relogin(*menuManager, *menuMain);
    return true;
}

void MenuGameModeFreeRide::SaveSelection() const {
    if (levelSelected) GameProfile::Instance()->SetLastPlayedLevel(levelSelected->levelName);
}

void MenuGameModeFreeRide::OnBackClicked() {
    if (!Autoplay::Instance()->IsMenuInteractable(this, true)) return;
    SaveSelection();
    GameEngineAudio::Instance()->Click();
    menuManager->ShowMenu(menuGameModeSelect);
}

void MenuGameModeFreeRide::OnOptionsClicked() {
    GameEngineAudio::Instance()->Click();
}

}  // namespace fw
