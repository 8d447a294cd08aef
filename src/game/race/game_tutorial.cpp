// The tutorial: a welcome, three lessons on sub-levels of their own, and a farewell.

#include "engine/render/camera.h"
#include "game/foundation/game_engine_input.h"
#include "game/menu_framework/game_engine_menu_manager.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/joypad.h"
#include "game/race/messages.h"
#include "game/race/start_position.h"
#include "game/ride/bike.h"
#include "game/ride/checkpoint_controller.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"
#include "game/services/analytics/game_engine_analytics.h"

namespace fw {
namespace {

/// A lesson's goals, in the order of the panel's rows.
enum Goal { kSetOff = 1, kPerform, kStayOnTrack, kArrive };
/// The numbers of the tutorial's trigger zones. In the first lesson the action zone is the finish.
enum Zone { kOffTrackZone = 1, kActionZone, kFinishZone, kApproachZone };

constexpr int kTeacherPlayerNo = 2;

// Zone values index tutorTrigger directly, so the numbers in Zone must match those of the triggers
// in the scene.
bool IsIn(const Bike& bike, Zone zone) {
    return bike.tutorTrigger[zone] > 0;
}

}  // namespace

void Game::CreateTutor() {
    PlayerBiker& teacher = CreateRider("PlayerBikerTutor", kTeacherPlayerNo);
    teacher.SetEnabled(false);  // or it would show a guide arrow of its own
    teacher.bike->GetNode().SetActive(false);
    stickTutor = teacher.stick;
    // Kept as an offset: PlaceTeacher adds it to the teacher's place, so the camera follows
    // wherever the teacher is put.
    cameraTutorMove = cameraTutor->GetNode().Position();
}

// Sets up a fresh attempt at the current tutorStep. It runs at the start and after each wait, both
// for a retry and for the next lesson.
void Game::PrepareTutor() {
    ActivateSubLevel(tutorStep);
    joypad->Reset();
    timer = life = tutorTimerPrepare = 0;
    // Clearing tutorDialogShown makes UpdateTutor present the step again, on a retry too.
    tutorTrigger2Hit = tutorDialogShown = failed = false;
    tutorGoal = {};
    for (StartPosition* marker : GetScene().FindAll<StartPosition>())
        if (marker->startPositionIndex == tutorStep)
            (marker->secondPlayer ? startPositionPlayer2 : startPositionPlayer1) = marker;

    checkpointController = GetScene().Find<CheckpointController>();
    PlayerBiker& pupil = *localPlayerBiker;
    // The judges compare checkpointCount with fixed gate numbers, so it has to start from zero on
    // each attempt.
    pupil.checkpointIndex = pupil.checkpointCount = pupil.racepointIndex = pupil.racepointCount = 0;
    pupil.showArrow = true;
    hud->SetCheckpoint(0, 1, pupil.playerNo);
    PutRiderOnStart();
}

void Game::PutRiderOnStart() {
    localPlayerBiker->Reset(startPositionPlayer1->position, startPositionPlayer1->rotation);
}

// Runs one frame: place the teacher, hold the pupil during a dialog, wait out a pause, present the
// step once, then judge the lesson. Each early return keeps the later stages from running.
void Game::UpdateTutor() {
    constexpr float kAtOnceSeconds = 0.01f;
    const Handle<GameEngineMenu>& menu = global->menuManager->CurrentMenu;
    PlaceTeacher();
    if (IsIntroRunning()) return;

    if (tutorDialogVisible) {
        timer -= deltaTime();
        // Repeated each frame, so the pupil cannot ride away behind an open dialog.
        PutRiderOnStart();
    }
    hud->tutorialJoypadImage->SetEnabled(!tutorDialogVisible && GameEngineInput::Instance()->IsControllerConnected());
    // The menu is tested first, so an open menu also stops the countdown to the next attempt.
    if (menu || AwaitNextAttempt()) return;

    if (!std::exchange(tutorDialogShown, true)) PresentTutorStep();
    // menu is a reference to CurrentMenu, so it also reflects a menu opened by PresentTutorStep in
    // this same frame. The dialog counts as closed only when no menu is left. The final step is
    // excluded and keeps its dialog state.
    if (!menu && tutorDialogVisible && tutorStep < kTutorialCompleted) {
        if (tutorStep == kWelcome) {
            tutorStep = kRideLesson;
            // A tiny wait sends the first lesson through AwaitNextAttempt, which calls
            // PrepareTutor and so switches to its sub-level.
            tutorTimerPrepare = kAtOnceSeconds;
        }
        tutorDialogVisible = false;
        ActivateCameraSetting(kRaceCamera);
    }
    joypad->showControls = !menu;
    joypad->showControlsRight = tutorStep != kRideLesson;

    if (tutorStep == kRideLesson)
        ConcludeAttempt(JudgeRideLesson());
    else if (tutorStep == kJumpLesson || tutorStep == kPumpLesson)
        ConcludeAttempt(JudgeRampLesson());
}

// Between dialogs the teacher stands far off, where only the panel's camera sees him.
void Game::PlaceTeacher() {
    constexpr Vec3 kOutOfSight{0, 0, 1000};
    constexpr float kDialogHeading = 80, kPanelHeading = 120;
    Stick& teacher = *stickTutor;
    const Vec3 place = introPositionPlayer2->position + (tutorDialogVisible ? Vec3{} : kOutOfSight);
    teacher.GetNode().SetPosition(place);
    // The stick's own position and target must match the node, or the teacher would have somewhere
    // to run.
    teacher.pos3d = teacher.runTo = place;
    teacher.rot3d = teacher.rot3dnow = tutorDialogVisible ? kDialogHeading : kPanelHeading;
    teacher.rotationFixed = true;
    if (!teacher.IsTutorRunning()) teacher.doTutorTalkAndIdle();

    cameraTutor->GetNode().SetActive(hud->panelTutorial->IsActive());
    cameraTutor->GetNode().SetPosition(place + cameraTutorMove);
}

// Returns true while waiting, and also in the frame in which the wait ends, so judging starts one
// frame after the reset.
bool Game::AwaitNextAttempt() {
    if (tutorTimerPrepare <= 0) return false;
    tutorTimerPrepare -= deltaTime();
    if (tutorTimerPrepare <= 0) {
        // Zone contacts left from the last attempt would otherwise be judged in the new one.
        localPlayerBiker->bike->tutorTrigger = {};
        PrepareTutor();
    }
    return true;
}

void Game::PresentTutorStep() {
    GameEngineAnalytics& analytics = *GameEngineAnalytics::Instance();
    // Lessons return from their case, since they show only the info panel. The two steps with a
    // dialog break out and reach the lines below, which mark it visible.
    switch (tutorStep) {
        case kWelcome:
            hud->ShowTutorDialog("TUTORIAL",
                                 {" ", "Hi! Welcome to a short Tutorial.", " ", "I will be your Teacher today!"}, true,
                                 nullptr, "CONTINUE", false);
            break;
        case kRideLesson:
            hud->ShowTutorInfo("LEARN HOW TO RIDE", {"Use the LEFT STICK to ride", "Reach first Checkpoint",
                                                     "Stay on the Track", "Reach all Checkpoints and Goal"});
            hud->panelTutorial->SetActive(true);
            hud->FlashTutorImage(HUD::kStickHint);
            return analytics.DesignEvent("Tutorial:Ride");
        case kJumpLesson:
            hud->ShowTutorInfo("LEARN HOW TO JUMP",
                               {"Ride to the ramp", "Use TOP button to jump", "Stay on the Track", "Pass the Goal"});
            return analytics.DesignEvent("Tutorial:Jump");
        case kPumpLesson:
            hud->ShowTutorInfo("LEARN HOW TO PUMP", {"Ride to the ramp", "Hold BOTTOM button to pump",
                                                     "Stay on the Track", "Pass the Goal"});
            return analytics.DesignEvent("Tutorial:Pump");
        case kTutorialCompleted:
            hud->ShowTutorDialog("TUTORIAL COMPLETED",
                                 {"Well done, you completed the Tutorial!", "", "Let's go to the game menu!"}, true,
                                 nullptr, "", true);
            analytics.DesignEvent("Tutorial:Completed");
            analytics.EndProgressionEvent("Tutorial", "", true, Defs::kNoValueInt);
            break;
    }
    tutorDialogVisible = true;
    stickTutor->doTutorTalkAndIdle();
}

Game::Verdict Game::JudgeRideLesson() {
    constexpr float kLeastPush = 0.25f;
    constexpr int kGatesOnTrack = 3, kAllGates = 7;
    const int gates = localPlayerBiker->checkpointCount;
    const Vec2 stick = joypad->joyL();
    // Only a push to the right or up counts, as the larger of x and y must exceed 0.25; a push
    // purely left or down does not.
    if (start != 0 && life > 1 && std::max(stick.x, stick.y) > kLeastPush) JudgeGoal(kSetOff, true);
    if (gates == 1) {
        JudgeGoal(kPerform, true);
        hud->FlashTutorImage(HUD::kNoHint);
    }
    if (gates == kGatesOnTrack) JudgeGoal(kStayOnTrack, true);
    JudgeLeavingTrack();
    // In this lesson the action zone is the finish, so arrival is not judged before the bike is in
    // it. Six gates out of seven then fail the attempt.
    if (!IsIn(*localPlayerBiker->bike, kActionZone)) return Verdict::Open;
    return JudgeArrival(gates == kAllGates, "YOU MISSED A CHECKPOINT!");
}

// Both ramp lessons share this logic and differ only in the hint, the required stick state, the
// gate count and the complaint.
Game::Verdict Game::JudgeRampLesson() {
    constexpr struct RampLesson {
        int hint, move, gatesOnTrack;
        const char* complaint;
    } kJump{HUD::kJumpHint, Stick::kJumpRising, 3, "YOU MISSED THE JUMP!"},
        kPump{HUD::kPumpHint, Stick::kPumping, 4, "YOU MISSED THE PUMP!"};
    const RampLesson& lesson = tutorStep == kJumpLesson ? kJump : kPump;
    const Bike& bike = *localPlayerBiker->bike;

    if (IsIn(bike, kApproachZone)) {
        JudgeGoal(kSetOff, true);
        if (tutorStep == kPumpLesson) {
            // Entering the approach again gives the pump a new try. The goal must be cleared
            // because JudgeGoal ignores one that is already judged.
            tutorTrigger2Hit = tutorGoal[kPerform] = false;
            hud->ResetTutorGoal(kPerform);
        }
    }
    const bool onRamp = IsIn(bike, kActionZone);
    hud->FlashTutorImage(onRamp ? lesson.hint : HUD::kNoHint);
    if (onRamp) {
        // Remembers that the ramp was entered, so that leaving it without the move can be told
        // from not having reached it yet.
        tutorTrigger2Hit = true;
        if (localPlayerBiker->stick->jump == lesson.move) JudgeGoal(kPerform, true);
    } else if (tutorTrigger2Hit && !tutorGoal[kPerform]) {
        JudgeGoal(kPerform, false);
        failed = true;
    }
    if (localPlayerBiker->checkpointCount == lesson.gatesOnTrack) JudgeGoal(kStayOnTrack, true);
    JudgeLeavingTrack();
    return IsIn(bike, kFinishZone) ? JudgeArrival(tutorGoal[kPerform], lesson.complaint) : Verdict::Open;
}

void Game::JudgeLeavingTrack() {
    if (!IsIn(*localPlayerBiker->bike, kOffTrackZone)) return;
    JudgeGoal(kStayOnTrack, false);
    failed = true;
    Complain("STAY ON THE TRACK!");
}

// A failed arrival returns Open and is reported through failed, which ConcludeAttempt reads. The
// complaint is held back while another message is showing.
Game::Verdict Game::JudgeArrival(bool success, const std::string& complaint) {
    failed = !success;
    JudgeGoal(kArrive, success);
    if (!success && messages->Count() == 0) Complain(complaint);
    return success ? Verdict::Passed : Verdict::Open;
}

void Game::JudgeGoal(int goal, bool success) {
    constexpr std::array kCheerForGoal{2, 4, 1, 3};
    // tutorGoal records that a goal has been judged, not that it succeeded. The first judgement
    // stands, which lets the judges call this every frame without repeating the teacher's
    // reaction.
    if (std::exchange(tutorGoal[goal], true)) return;
    hud->SetTutorGoal(goal, success);
    if (success)
        stickTutor->doTutorSuccess(kCheerForGoal[goal - kSetOff]);
    else
        stickTutor->doTutorDisappointed();
}

void Game::Complain(const std::string& complaint) {
    // Shorter than the four-second retry wait, so both lines run out before the next attempt.
    constexpr float kComplaintSeconds = 3.5f;
    stickTutor->doTutorDisappointed();
    ShowMessage(0, complaint).timeToLive = kComplaintSeconds;
    ShowMessage(1, "PLEASE TRY AGAIN!").timeToLive = kComplaintSeconds;
}

void Game::ConcludeAttempt(Verdict verdict) {
    constexpr float kPraiseSeconds = 1.5f, kNextLessonSeconds = 3, kRetrySeconds = 4;
    Bike& bike = *localPlayerBiker->bike;
    // The zone is tested again because a successful JudgeArrival overwrites a failure set by
    // JudgeLeavingTrack in the same frame. Failure goes before a pass, and tutorStep stays, so the
    // same lesson is repeated.
    if (std::exchange(failed, false) || IsIn(bike, kOffTrackZone)) {
        bike.doSkidBrake();
        tutorTimerPrepare = kRetrySeconds;
    } else if (verdict == Verdict::Passed) {
        ShowMessage(0, "WELL DONE !!!").timeToLive = kPraiseSeconds;
        bike.doSkidBrake();
        tutorTimerPrepare = kNextLessonSeconds;
        // The step advances at once, but its sub-level is loaded only when the three-second wait
        // ends; until then AwaitNextAttempt keeps it from being presented or judged.
        ++tutorStep;
    }
}

}  // namespace fw
