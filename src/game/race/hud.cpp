/*
 * Drives what is drawn over a race and the steps between the race and its menus. OnStart assigns
 * the two panels to the riders and subscribes to item unlocks; OnUpdate then refreshes the times
 * and starts the next waiting reward bubble. Clicks go through the shared Global, which holds the
 * pause state, the race and the menu manager. Both restarting and leaving for the menus release
 * the subscriptions before a scene is loaded.
 */
#include "game/race/hud.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_quality.h"
#include "game/items/game_profile.h"
#include "game/items/items.h"
#include "game/menu_framework/game_engine_menu_manager.h"
#include "game/menus_race/race/menu_pause.h"
#include "game/menus_race/race/menu_prepare.h"
#include "game/menus_race/race/menu_record.h"
#include "game/menus_race/race/menu_summary.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/reward_bubble.h"
#include "game/ride/player_biker.h"

namespace fw {
namespace {

constexpr std::string_view kBlinkTimer = "BlinkConnectionIssue";
constexpr float kBlinkSeconds = 1;
constexpr float kOwnDelay = GameEngineMenuManager::kOwnDelay;

// A finish time of 0 means that the racer is still riding, so the running time is shown. Without a
// racer the label keeps its text.
void ShowRaceTime(const PlayerBiker* racer, PlayerInfo& panel) {
    if (racer)
        HUD::SetTime(racer->timeFinish != 0 ? racer->timeFinish : racer->time, *panel.labelTime, racer->playerNo);
}

}  // namespace

void HUD::OnStart() {
    global = Global::global();
    allowConnectIssue = true;
    panelChat->SetActive(false);

    // These come before PrepareTutorialPanel, which hides the local panel through playerInfoLocal.
    playerInfoLocal = playerInfoLeft;
    playerInfoOpponent = playerInfoRight;
    if (!global->game->isMultiplayer) playerInfoRight->GetNode().SetActive(false);
    panelTutorial->SetActive(global->game->isTutor);
    if (global->game->isTutor) PrepareTutorialPanel();

    Items::Instance()->onItemUnlockedByReward.Add(this, &HUD::OnRewardItemUnlocked);
    GameEngine::Initialize();
    playerInfoLeft->connectIssue->GetNode().SetActive(false);
    playerInfoRight->connectIssue->GetNode().SetActive(false);
}

void HUD::OnUpdate() {
    const Game& game = *global->game;
    ShowRaceTime(game.localPlayerBiker, *playerInfoLocal);
    ShowRaceTime(game.opponentPlayerBiker, *playerInfoOpponent);
    ShowNextRewardBubble();
    if (game.isTutor) BlinkHints();
}

void HUD::SetTime(float time, ui::Label& labelTime, int /*playerNo*/) {
    labelTime.SetText(FormatFixed(time, 2));
}

void HUD::SetCheckpoint(int checkpoints, int round, int playerNo) {
    const Game& game = *global->game;
    const LevelDefinition& level = *GameProfile::Instance()->selectedLevelDefinition();
    const bool isLocal = playerNo == PlayerBiker::kLocalPlayerNo;
    ui::Label& label = *(isLocal ? playerInfoLocal : playerInfoOpponent)->labelScore;
    // Only the local rider's line counts stars, and this test comes before the one for round 0, so
    // the count shows even then.
    if (game.isBonus && isLocal && level.levelMode == LevelMode::Stars_Challenge)
        label.SetText(fmt::format("Stars: {} of {}", checkpoints, game.starsToCollect));
    else if (round == 0)
        label.SetText("");
    else
        label.SetText(fmt::format("Round: {} of {}\nCheckpoint: {}", round, level.rounds, checkpoints));
}

void HUD::ShowPauseCameraButtons(bool show) {
    buttonPause->GetNode().SetActive(show);
    buttonCamera->GetNode().SetActive(show);
}

void HUD::ShowOpponentConnectionIssue(bool show) {
    if (!show && !allowConnectIssue) return;
    // Only a change touches the widgets, so repeated calls do not disturb the blinking. The old
    // timer has to go as well, or its next flip would bring a hidden indicator back.
    if (show != showingConnectIssues) {
        playerInfoOpponent->connectIssue->GetNode().SetActive(show);
        playerInfoOpponent->labelTime->GetNode().SetActive(!show);
        CancelTimer(kBlinkTimer);
        showingConnectIssues = show;
    }
    // A second timer would undo each of the first one's flips.
    if (show && !HasTimer(kBlinkTimer))
        Every(kBlinkTimer, kBlinkSeconds, kBlinkSeconds, [this] { BlinkConnectionIssue(); });
}

void HUD::BlinkConnectionIssue() {
    Node& indicator = playerInfoOpponent->connectIssue->GetNode();
    indicator.SetActive(!indicator.IsActive());
}

void HUD::ShowStartMenu() {
    global->menuManager->ShowMenu(menuPrepare, false, kOwnDelay);
}

void HUD::ShowSummary() {
    Game& game = *global->game;
    Menu* summary = menuSummary;
    if (game.isMultiplayer || game.isBonus) summary = menuSummaryMultiplayer;
    // A repeated call leaves the open summary and the sounds as they are.
    if (summary->IsOpen()) return;
    global->menuManager->ShowMenu(summary);
    game.StopAllSounds();
}

bool HUD::IsMultiplayerSummaryOpen() const {
    return menuSummaryMultiplayer && menuSummaryMultiplayer->IsOpen();
}

void HUD::ShowRecordMenu() {
    menuRecord->OnPlayback(true);
    global->menuManager->ShowMenu(menuRecord, false, kOwnDelay);
}

void HUD::HideProfile() {
    // PopMenu is not told which menu to close, so it is called only while the popup is open.
    if (menuPlayerProfilePopup && menuPlayerProfilePopup->IsOpen()) global->menuManager->PopMenu(false);
}

void HUD::OnPauseClicked() {
    if (global->isPaused || menuPause->IsOpen()) return;
    GameEngineAudio::Instance()->Click();
    global->Pause();
    global->menuManager->PushMenu(menuPause);
}

void HUD::OnCameraClicked() {
    GameEngineAudio::Instance()->Click();
    global->game->NextCameraView();
}

// Works as a switch: the first click opens the record menu, and a click while that menu is the
// current one ends playback, lifts the pause and closes it. Clicks while the pause menu is current
// do nothing.
void HUD::OnRecordClicked() {
    const GameEngineMenu* current = global->menuManager->CurrentMenu;
    if (current == menuPause.Get()) return;
    GameEngineAudio::Instance()->Click();
    if (current != menuRecord.Get()) return ShowRecordMenu();

    menuRecord->OnPlayback(false);
    Game::SetPause(false);
    global->menuManager->ShowMenu(nullptr, false, kOwnDelay);
    GameEngine::Instance()->SetLocation(Global::kLocation);
}

void HUD::OnQualityClicked() {
    GameEngineQuality& quality = *GameEngineQuality::Instance();
    quality.NextQualityLevel();
    LogInfo("set quality: {}", quality.GetQualityLevelName());
}

void HUD::OnRestartClicked() {
    ReleaseServices();
    global->Restart();
}

void HUD::LeaveForMenus() {
    Game::SetPause(false);
    ReleaseServices();
    GetScene().Load("Menu");
}

// Reaches the race through global, so it has to run while the level scene is still there, ahead of
// the load.
void HUD::ReleaseServices() {
    UnregisterCallbacks();
    global->game->RemoveDelegates();
}

void HUD::UnregisterCallbacks() {
    Items::Instance()->onItemUnlockedByReward.Remove(this, &HUD::OnRewardItemUnlocked);
}

void HUD::OnRewardItemUnlocked(GameEngineItemDefinition& rewardItem) {
    if (rewardItem.rewardShowMessageOnUnlock) ShowRewardBubble(rewardItem);
}

// The bubble keeps a pointer to the reward, which must therefore outlive it. It stays inactive in
// the queue until its turn.
void HUD::ShowRewardBubble(const GameEngineItemDefinition& reward) {
    RewardBubble& bubble = rewardBubbleTemplate.Instantiate(rewardBubbleCanvas);
    bubble.rewardItem = &reward;
    bubble.GetNode().SetActive(false);
    rewardBubbles.emplace_back(bubble);
}

void HUD::ShowNextRewardBubble() {
    // If two rewards are unlocked in one frame, the next free OnUpdate starts the first, and the
    // second stays queued until activeRewardBubble is empty again.
    if (rewardBubbles.empty() || activeRewardBubble) return;
    activeRewardBubble = rewardBubbles.front();
    rewardBubbles.pop_front();
    activeRewardBubble->GetNode().SetActive(true);
    activeRewardBubble->Show();
}

}  // namespace fw
