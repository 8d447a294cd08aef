/*
 * Steps the recorder through the replay while the race is paused, and films it on request.
 * OnPlayback pauses and rewinds before the menu opens. The buttons switch autoplayBack, OnUpdate
 * advances the frames while it is set, and OnLateUpdate applies the present frame's poses. At the
 * end the replay stops, or the video under way is finished.
 */
#include "game/menus_race/race/menu_record.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/foundation/game_engine_audio.h"
#include "game/foundation/game_engine_input.h"
#include "game/race/game.h"
#include "game/race/global.h"
#include "game/race/hud.h"
#include "game/race/joypad.h"
#include "game/race/recorder.h"
#include "game/services/engagement/game_engine_record.h"

namespace fw {
namespace {

GameEngineRecord& Video() {
    return *GameEngineRecord::Instance();
}

// Seconds are dropped: 3725 s are 62 whole minutes and give "1:02".
std::string HoursAndMinutes(float seconds) {
    const int minutes = int(seconds) / 60;
    return fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

}  // namespace

void MenuRecord::OnPlayback(bool playback) {
    Game& race = *Global::global()->game;
    if (playback) {
        Game::SetPause(true);
        race.OnPlayback(true);
        recorder->PlaybackRewind();
    } else {
        // Leaving ends a video under way without playing it, unlike a press on the record button.
        PlaybackStop();
        Video().StopRecording();
        race.OnPlayback(false);
    }
}

void MenuRecord::OnMenuOpen() {
    Menu::OnMenuOpen();
    GameEngineInput::SetSelectedObject(&buttonPlayPause->GetNode());
    // Start and stop of a video refresh the buttons through these events. OnMenuClose removes
    // both, so that each opening adds them just once.
    GameEngineRecord::onRecordStarted.Add(this, &MenuRecord::UpdateButtonState);
    GameEngineRecord::onRecordStopped.Add(this, &MenuRecord::UpdateButtonState);
    game = Global::global()->game;
    hud = Global::global()->hud;
    UpdateButtonState();

    // Normalizing comes before the size is read, since the slider's range and the end time depend
    // on that size.
    recorder->PlaybackNormalize();
    sliderPosition->SetMaxValue(float(recorder->PlaybackSize()));
    labelTimeStart->SetText(HoursAndMinutes(recorder->PlaybackGameTime(0)));
    labelTimeEnd->SetText(HoursAndMinutes(recorder->PlaybackGameTime(recorder->PlaybackSize())));
    PlaybackSeek(sliderPosition->Value());

    game->joypad->UpdateControls();
    hud->buttonPause->GetNode().SetActive(false);
}

void MenuRecord::OnMenuClose() {
    hud->buttonPause->GetNode().SetActive(true);
    game->mainCamera->GetNode().SetActive(true);
    GameEngineRecord::onRecordStarted.RemoveAll(this);
    GameEngineRecord::onRecordStopped.RemoveAll(this);
    recorder->PlaybackStopAllAudioClips();
    Menu::OnMenuClose();
    game->joypad->UpdateControls();
}

void MenuRecord::UpdateButtonState() {
    const bool isRecording = Video().IsRecording();
    for (ui::Button* button : {buttonPlayPause.Get(), buttonPrev.Get(), buttonNext.Get(), buttonRewind.Get()})
        button->interactable = !isRecording;
    // During a video this button's state is left alone while the other four are locked.
    if (!isRecording) buttonRecord->interactable = Video().IsRecordingSupported();
    pictureRecord->sprite = isRecording ? imageRecordOn : imageRecordOff;
    picturePlayPause->sprite = autoplayBack ? imagePause : imagePlay;
}

// The slider's value is cut to a whole frame number. The time starts again at 0 because it counts
// from the moment the present frame was reached.
void MenuRecord::PlaybackSeek(float value) {
    playbackTime = 0;
    recorder->PlaybackStopAllAudioClips();
    recorder->PlaybackSeek(int(value));
}

void MenuRecord::PlaybackPrev() {
    playbackTime = 0;
    recorder->PlaybackPrev();
}

void MenuRecord::PlaybackNext() {
    playbackTime = 0;
    recorder->PlaybackNext(false);
}

void MenuRecord::PlaybackStart() {
    autoplayBack = true;
    playbackTime = 0;
    UpdateButtonState();
}

void MenuRecord::PlaybackStop() {
    autoplayBack = false;
    UpdateButtonState();
}

// Without a video this toggles the replay. With one, replay and video go together: a paused video
// resumes and the replay runs, a running one pauses and the replay stops.
void MenuRecord::Play() {
    bool shouldRun = !autoplayBack;
    if (!Video().IsRecording()) {
        GameEngineAudio::Instance()->Click();
    } else if (Video().IsPaused()) {
        Video().ResumeRecording();
        shouldRun = true;
    } else {
        Video().PauseRecording();
        shouldRun = false;
    }
    shouldRun ? PlaybackStart() : PlaybackStop();
}

void MenuRecord::PlayRewind() {
    GameEngineAudio::Instance()->Click();
    recorder->PlaybackRewind();
    PlaybackStart();
}

void MenuRecord::Record() {
    if (Video().IsRecording()) {
        PlaybackStop();
        Video().StopRecording();
        Video().PlayLastRecording();
    } else {
        float frameSeconds = 0;
        // PlaybackGetDelayOfFrame returns true at the end of the replay, so recording from there
        // rewinds first. Anywhere else the video starts at the present frame.
        recorder->PlaybackGetDelayOfFrame(frameSeconds) ? PlayRewind() : PlaybackStart();
        Video().StartRecording();
    }
    UpdateButtonState();
}

void MenuRecord::OnCloseClicked() {
    hud->OnRecordClicked();
}

void MenuRecord::OnUpdate() {
    Menu::OnUpdate();
    if (autoplayBack && *Game::playbackModeActive) AdvancePlayback();
    // Setting the value without notification keeps this display of the position from being taken
    // for a move of the slider.
    sliderPosition->SetValueWithoutNotify(float(recorder->PlaybackPosition()));
}

void MenuRecord::AdvancePlayback() {
    // Unscaled time runs on while the race is paused.
    playbackTime += Time::UnscaledDelta();
    float frameSeconds = 0;
    if (recorder->PlaybackGetDelayOfFrame(frameSeconds)) return OnEndOfReplay();

    // The cast cuts towards zero, so a frame is due once less than one tick is left. If a second
    // had 50 ticks, a frame of 0.02 s after 0.07 s would give -2.5, cut to -2, and the loop would
    // run for -2, -1 and 0: three frames to catch up.
    const int ticksLeft = int((frameSeconds - playbackTime) * kTicksPerSecond);
    if (ticksLeft > 0) return;
    for (int frame = ticksLeft; frame <= 0; ++frame)
        if (recorder->PlaybackNext(true)) return OnEndOfReplay();
    playbackTime = 0;
}

void MenuRecord::OnEndOfReplay() {
    // During a video Record takes its stopping branch, which stops the replay, ends the video and
    // plays it.
    Video().IsRecording() ? Record() : PlaybackStop();
}

// The replay's poses win over whatever the live objects did in this frame.
void MenuRecord::OnLateUpdate() {
    Menu::OnLateUpdate();
    if (*Game::playbackModeActive) recorder->PlaybackCurrentFrame();
}

}  // namespace fw
