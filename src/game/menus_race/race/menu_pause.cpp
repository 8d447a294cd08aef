/*
 * Handles the choices of the pause menu and what leaving early costs. Opening locks the HUD's
 * pause button, closing unlocks it, and the race resumes only after the menu has closed, whichever
 * way that came about. Leaving a race that has not ended first records the surrender in the
 * profile or the match maker. An end time of 0 or less means that the race is still on.
 */
#include "game/menus_race/race/menu_pause.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/account/multiplayer_result.h"
#include "game/account/network_manager.h"
#include "game/foundation/autoplay.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/items/game_profile.h"
#include "game/items/match_maker.h"
#include "game/menu_framework/menu_manager.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/joypad.h"
#include "game/ride/player_biker.h"

namespace fw {
namespace {

constexpr float kEarnestAttemptSeconds = 30;  // giving up sooner does not count against the player

// Autoplay acts once in so many frames.
constexpr int kDisconnectOdds = 500;
constexpr int kPressOdds = 300;

bool IsBossOrGangLevel() {
    const LevelMode mode = GameProfile::Instance()->selectedLevelDefinition()->levelMode;
    return mode == LevelMode::BossBattle || mode == LevelMode::GangBattle;
}

// Multiplayer and bonus races store a result, while a fast game only ends its training. In other
// races nothing is recorded, though a boss or gang level still sets the menu to return to.
void GiveUp(Game& race) {
    GameProfile& profile = *GameProfile::Instance();
    if (race.isMultiplayer || race.isBonus) {
        profile.multiplayerResult = std::make_shared<MultiplayerResult>(MultiplayerResult::Reason::GiveUpLocal, false);
        // Passes true only beyond the limit: 12 s or exactly 30 s give false, 45 s gives true.
        race.matchMaker->IncreaseLevelGaveUpCounter(race.localPlayerBiker->time > kEarnestAttemptSeconds);
    } else if (race.isFastGame) {
        race.matchMaker->EndTraining(false);
    }
    if (race.isBonus || IsBossOrGangLevel()) profile.returnToMenuAfterGame = "MenuGameModeFreeRide";
}

void LogForAutoplay(std::string_view handler) {
    if (Autoplay::Instance()->isAutoplayActive) LogInfo("MenuPause::{}", handler);
}

}  // namespace

void MenuPause::OnStart() {
    const Game& race = *Global::global()->game;
    // A multiplayer race offers a restart only if one of these conditions holds as well.
    buttonRestart->GetNode().SetActive(race.isTutor || race.isFastGame || race.isBonus || IsBossOrGangLevel());
}

void MenuPause::OnMenuOpen() {
    Menu::OnMenuOpen();
    const Global& global = *Global::global();
    const bool canGiveUp = global.game->isMultiplayer && global.game->end <= 0;
    labelAbortHint->GetNode().SetActive(canGiveUp);
    if (global.game->isMultiplayer) {
        // Outside multiplayer both labels keep the text and state they have.
        labelPause->GetNode().SetActive(false);
        labelBack->SetText(canGiveUp ? kGiveUp : "LEAVE");
    }
    global.hud->buttonPause->interactable = false;
}

void MenuPause::OnMenuClosing() {
    Menu::OnMenuClosing();
    Global::global()->hud->buttonPause->interactable = true;
}

void MenuPause::OnMenuClosed() {
    Menu::OnMenuClosed();
    // Waiting for the closed state keeps the race paused while the menu fades out. OnResumeClicked
    // therefore only pops the menu.
    Global::global()->Resume();
}

void MenuPause::OnUpdate() {
    Menu::OnUpdate();
    joypad->GetNode().SetActive(GameEngineInput::Instance()->IsControllerConnected());
}

void MenuPause::UpdateAutoplay() {
    if (GameRandom().Int(0, kDisconnectOdds) == 1) NetworkManager::Disconnect();
    // One draw decides both presses, so a single frame cannot resume and leave at once.
    const int draw = GameRandom().Int(0, kPressOdds);
    if (draw == 2) OnResumeClicked();
    if (draw == 1) OnBackToMenuClicked();
}

void MenuPause::OnResumeClicked() {
    // Escape is both "Pause" and "UICancel"; its second call must not pop the prepare menu as well.
    if (IsClosing) return;
    LogForAutoplay("OnResumeClicked");
    GameEngineAudio::Instance()->Click(true);
    CancelAllTimers();
    menuManager->PopMenu(false);
    Global::global()->game->joypad->ReleaseAllAfterAMenu();
}

void MenuPause::OnRestartClicked() {
    GameEngineAudio::Instance()->Click(true);
    Restart();
}

void MenuPause::OnBackToMenuClicked() {
    LogForAutoplay("OnBackToMenuClicked");
    GameEngineAudio::Instance()->Click(true);
    CancelAllTimers();
    // A race that has ended keeps its result; only an unfinished one is given up. This comes
    // before Leave so that the profile is up to date by then.
    if (Game& race = *Global::global()->game; race.end <= 0) GiveUp(race);
    Leave();
}

}  // namespace fw
