#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/foundation/game_engine_singleton.h"

namespace fw {

/// The face of a service that records the game as a video. There is none on this platform, so recording is reported
/// as unsupported; `simulateEditor` fakes one, for working on the replay menu.
class GameEngineRecord : public GameEngineSingleton<GameEngineRecord> {
public:
    static constexpr TemplateAttribute kTemplate{};

    static inline StaticEvent<> onRecordStarted;
    static inline StaticEvent<> onRecordStopped;

    bool simulateEditor = false;
    bool readyForRecording = false;  // as the service last reported

    bool IsRecordingSupported() const { return simulateEditor; }
    bool IsRecording() const { return simulateEditor && simulateIsRecording; }
    bool IsPaused() const { return simulateEditor && simulateIsPause; }
    void StartRecording();
    void StopRecording();
    void PauseRecording();
    void ResumeRecording();
    bool PlayLastRecording() { return false; }
    bool ShowSharingDialog() { return false; }
    void SetMetaData(const std::string& /*key*/, const std::string& /*value*/) {}

    // What a recording service reports.
    void OnRecordingStarted() { onRecordStarted.Raise(); }
    void OnRecordingStopped() { onRecordStopped.Raise(); }
    void OnReadyForRecording(bool readyForRecording_);

private:
    bool simulateIsRecording = false;
    bool simulateIsPause = false;
};

}  // namespace fw
