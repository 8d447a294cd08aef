/*
 * Draws a debug overlay over a running level and lets a tester change the race from it. FPSDisplay
 * finds the Game at its start, gathers frame times in every update, and then draws the statistics
 * line and the test window. The window's buttons write straight into the Game, its riders and the
 * GameProfile, or ask the HUD for a restart. ReloadLevel is independent of that window and reacts
 * to taps or clicks along the top edge.
 */
#include "game/race/race_debug.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "engine/render/overlay.h"
#include "game/foundation/game_engine_device.h"
#include "game/foundation/game_engine_input.h"
#include "game/foundation/game_engine_storage.h"
#include "game/items/game_profile.h"
#include "game/items/match_maker.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw {
namespace {

constexpr float kSimulatedWinSeconds = 10, kSimulatedLossSeconds = 20;

GameProfile& Profile() {
    return *GameProfile::Instance();
}

GameMode SelectedMode() {
    return Profile().selectedGameModeDefinition()->gameMode;
}

// A planned win takes precedence: "close" is reported only when the human is not meant to win.
std::string_view OutcomeOf(MatchMaker& matchMaker) {
    if (matchMaker.ShouldWin(MatchMaker::humanNo)) return "win";
    return matchMaker.ShouldBeClose(MatchMaker::humanNo) ? "close" : "lose";
}

/// In whole pixels, so that the overlay's text stays crisp.
float LineHeight(float screenHeight, int linesPerScreen) {
    // Integer division drops the rest: 1080 pixels at 35 lines give 30, not 30.86.
    const int pixels = int(screenHeight) / linesPerScreen;
    return float(pixels);
}

}  // namespace

void FPSDisplay::OnStart() {
    if (!Profile().isDebugBuild) {
        // On this path `game` stays unset, and StatisticsLine dereferences it, so the component
        // must not get to another OnUpdate.
        SetEnabled(false);
        return DestroyComponent();
    }
    game = GetScene().Find<Game>();
    ResetAvgFPSCounter();
}

void FPSDisplay::ResetAvgFPSCounter() {
    // Counting starts with the current frame, so frames and time cover the same span and the
    // average does not begin as 0 divided by 0.
    totalFrames = 1;
    totalTime = GetScreen().frameSeconds;
}

void FPSDisplay::OnUpdate() {
    constexpr float kSmoothingShare = 0.1f;
    constexpr int kLinesPerScreen = 30;
    constexpr Color kNavy{0, 0, 0.5f, 1};
    const Screen& screen = GetScreen();
    // Each frame moves the smoothed time a tenth of the way: from 0.016, a frame of 0.036 s gives
    // 0.018. It starts from 0, so the first readings are too high and run into the cap of 99.
    deltaTime = Lerp(deltaTime, screen.frameSeconds, kSmoothingShare);
    ++totalFrames;
    totalTime += screen.frameSeconds;
    // Checked after the totals are updated, so the average also covers the time in which nothing
    // is drawn.
    if (Profile().presentationMode) return;

    Overlay& overlay = Service<Overlay>();
    overlay.Label(Rect::FromCorners({}, screen.Size()), StatisticsLine(),
                  {.fontSize = LineHeight(screen.Size().y, kLinesPerScreen), .color = kNavy, .anchor = {0.5f, 1}});
    if (!hideTestMenu && !GameEngineDevice::Instance()->IsAndroidTV()) DrawTestWindow(overlay);
}

std::string FPSDisplay::StatisticsLine() const {
    constexpr float kMostFramesShown = 99;
    std::string line = FormatFixed(std::min(1 / deltaTime, kMostFramesShown), 0) + " fps";
    // A level without a local rider or a match maker just gets a shorter line.
    if (const PlayerBiker* racer = game->localPlayerBiker) {
        line += fmt::format(", {} avg, speedXZ:{}, height:{}", FormatFixed(float(totalFrames) / totalTime, 0),
                            FormatFixed(racer->bike->currentSpeedXZ, 1), FormatFixed(racer->bike->height, 2));
    }
    if (MatchMaker* matchMaker = game->matchMaker.get()) {
        line += fmt::format(", ATW:{}/{} -> {}", matchMaker->GetLevelPlayCounter() + 1,
                            Profile().selectedLevelDefinition()->atw, OutcomeOf(*matchMaker));
    }
    return line;
}

void FPSDisplay::DrawTestWindow(Overlay& overlay) {
    constexpr int kWindowId = 101, kLinesPerScreen = 35;
    const float height = GetScreen().Size().y, unit = height / 600;
    overlay.fontSize = LineHeight(height, kLinesPerScreen);
    // A width of 0 marks the first draw. Later draws pass in the rectangle that the overlay
    // returned last time, so resetting the width brings back the default place. On a screen 1080
    // high the unit is 1.8, which makes the window 288 by 72.
    if (testRect1.width == 0) testRect1 = {0, 100 * unit, 160 * unit, 40 * unit};
    testRect1 = overlay.Window(kWindowId, testRect1, "Testmenu1", [&] { TestWindow1(overlay); });
}

void FPSDisplay::TestWindow1(Overlay& overlay) {
    if (overlay.Button("Hide")) hideTestMenu = true;
    if (overlay.Button("Recorder")) game->hud->ShowRecordMenu();
    if (SelectedMode() == GameMode::RaceBattle) {
        // Any value but 1 switches to 1.
        if (overlay.Button("Switch Camera")) game->cameraFollowPlayer = game->cameraFollowPlayer == 1 ? 0 : 1;
        if (overlay.Button("Switch Opponent")) SwitchOpponent();
        if (overlay.Button("Simulate Win")) SimulateWin();
        if (overlay.Button("Simulate Lose")) SimulateLose();
    }
    if (overlay.Button("Switch Mode")) SwitchMode();
    if (overlay.Button("Restart Menu")) game->hud->OnRestartClicked();
    if (overlay.Button("Restart")) game->hud->OnRestartClicked();
}

void FPSDisplay::SwitchOpponent() const {
    // The two pairs alternate: character 7 is followed by 6, and any other character by 7. Each
    // brings its own bike.
    constexpr struct {
        int character, bike;
    } kFirst{7, 6}, kSecond{6, 4};
    const PlayerBiker* opponent = game->opponentPlayerBiker;
    if (!opponent) return;
    // The profile and the live rider are both changed, so that the stored selection matches what
    // is on the track.
    int& character = Profile().selectedCharacter[MatchMaker::botNo];
    const auto next = character == kFirst.character ? kSecond : kFirst;
    character = next.character;
    Profile().selectedBike[MatchMaker::botNo] = next.bike;
    opponent->stick->SwitchToAnimatedCharacter(next.character, false);
    opponent->bike->SwitchToBike(next.bike, false);
}

void FPSDisplay::SimulateFinish(float localTime, float opponentTime) const {
    game->start = 1;
    game->timer = 0;
    // Without an opponent only the start and the timer are set; SimulateWin then fulfils the
    // level's own goal.
    if (!game->opponentPlayerBiker) return;
    game->localPlayerBiker->timeFinish = localTime;
    game->opponentPlayerBiker->timeFinish = opponentTime;
}

void FPSDisplay::SimulateWin() const {
    SimulateFinish(kSimulatedWinSeconds, kSimulatedLossSeconds);
    if (game->opponentPlayerBiker) return;
    // A solo level is won by what its mode asks for: a finish time in a trial, or all stars in a
    // star challenge. Other modes get neither.
    const LevelMode mode = Profile().selectedLevelDefinition()->levelMode;
    if (mode == LevelMode::Trials_Challenge) game->localPlayerBiker->timeFinish = kSimulatedWinSeconds;
    if (mode == LevelMode::Stars_Challenge) game->localPlayerBiker->starsCount = game->starsToCollect;
}

void FPSDisplay::SimulateLose() const {
    // Does nothing in a solo level, not even to the start and the timer.
    if (game->opponentPlayerBiker) SimulateFinish(kSimulatedLossSeconds, kSimulatedWinSeconds);
}

void FPSDisplay::SwitchMode() const {
    // Any mode other than Training switches to Training. The level stays the same, the choice is
    // also written to storage, and the restart comes last so that it finds the new mode in the
    // profile.
    const bool toBattle = SelectedMode() == GameMode::Training;
    Profile().SetSelectedLevelDefinition(Profile().selectedLevelDefinition(),
                                         toBattle ? GameMode::RaceBattle : GameMode::Training);
    GameEngineStorage::Instance()->plist.setBool("GameModeRaceBattle", toBattle);
    game->hud->OnRestartClicked();
}

void FPSLimiter::OnCreate() {
    if (!Profile().isDebugBuild) DestroyComponent();
}

void ReloadLevel::OnUpdate() {
    constexpr float kBandPixels = 100, kCornerPixels = 120, kCentreReachPixels = 100;
    const std::vector<Touch>& touches = GameEngineInput::touches();
    // Looks at the first touch only; without a lift there, a released mouse button counts instead.
    const bool lifted = !touches.empty() && touches.front().phase == TouchPhase::Ended;
    if (!lifted && !GameEngineInput::GetMouseButtonUp(0)) return;

    const Vec2 point = lifted ? touches.front().position : GameEngineInput::mousePosition();
    const Vec2 screen = GetScreen().Size();
    // y grows upwards, so the band is the top 100 pixels. On a 1920 by 1080 screen that is y above
    // 980, with the corner at x below 120 and the centre strictly between 860 and 1060.
    if (point.y <= screen.y - kBandPixels) return;
    const Game& game = *Global::global()->game;
    if (point.x < kCornerPixels)
        game.localPlayerBiker->stick->doFaint(false);
    else if (std::abs(point.x - screen.x / 2) < kCentreReachPixels)
        game.hud->OnRestartClicked();
}

}  // namespace fw
