/*
 * Plays the part of a recorder while simulateEditor is set, and otherwise ignores all four
 * controls. Starting and stopping go through the same handlers a service would report to, so
 * listeners see the usual events.
 */
#include "game/services/engagement/game_engine_record.h"

#include "engine/core/log.h"

namespace fw {

void GameEngineRecord::StartRecording() {
    if (!simulateEditor) return;
    // Set before the event goes out, so that a listener asking IsRecording already gets the new
    // answer.
    simulateIsRecording = true;
    OnRecordingStarted();
}

void GameEngineRecord::StopRecording() {
    if (!simulateEditor) return;
    simulateIsRecording = false;
    OnRecordingStopped();
}

void GameEngineRecord::PauseRecording() {
    if (simulateEditor) simulateIsPause = true;
}

void GameEngineRecord::ResumeRecording() {
    if (simulateEditor) simulateIsPause = false;
}

void GameEngineRecord::OnReadyForRecording(bool readyForRecording_) {
    readyForRecording = readyForRecording_;
    LogInfo("GameEngineRecord: Recording {}supported on this device", readyForRecording ? "" : "NOT ");
}

}  // namespace fw
