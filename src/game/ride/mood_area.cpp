/*
 * Blends the mixer to the area's snapshot on entry and back to the default on exit, with a timer
 * that silences the reverb once the blend back is over.
 */
#include "game/ride/mood_area.h"

#include "engine/audio/audio_mixer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace fw {
namespace {

constexpr float kBlendSeconds = 0.5f;
constexpr std::string_view kReverbTimer = "ReverbDone";

}  // namespace

void MoodArea::OnCreate() {
    if (auto* renderer = GetNode().Get<MeshRenderer>()) renderer->SetEnabled(false);
}

// The mixer outlives the scene, which may be left from inside the area.
void MoodArea::OnDestroy() {
    // After an exit the timer may still be pending; it would be lost with the component and leave
    // the reverb on.
    if (!isMoodActive && !HasTimer(kReverbTimer)) return;
    Service<AudioMixer>().TransitionTo(AudioMixer::kDefaultSnapshot, kBlendSeconds);
    ReverbDone();
}

void MoodArea::OnTriggerEnter(Collider&) {
    if (isMoodActive) return;
    isMoodActive = true;
    // A timer left from a recent exit would otherwise silence the reverb in the middle of the new
    // visit.
    CancelTimer(kReverbTimer);
    Service<AudioMixer>().SetParameter(AudioMixer::kReverbLevel, 0);
    Service<AudioMixer>().TransitionTo(audioSnapshot, kBlendSeconds);
}

void MoodArea::OnTriggerExit(Collider&) {
    if (!isMoodActive) return;
    isMoodActive = false;
    After(kReverbTimer, kBlendSeconds, [this] { ReverbDone(); });
    Service<AudioMixer>().TransitionTo(AudioMixer::kDefaultSnapshot, kBlendSeconds);
}

void MoodArea::ReverbDone() {
    Service<AudioMixer>().SetParameter(AudioMixer::kReverbLevel, AudioMixer::kSilentDecibels);
}

}  // namespace fw
