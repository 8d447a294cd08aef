/*
 * Keeps named snapshots and works out the present mix on demand from the unscaled clock, so a
 * blend needs no update per tick. TransitionTo stores where the blend starts, and Current derives
 * the rest. The reverb level stands apart from the snapshots and is not blended.
 */
#include "engine/audio/audio_mixer.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/scene/game_time.h"

namespace fw {
namespace {

void RequireParameter(std::string_view name) {
    if (name != AudioMixer::kReverbLevel) throw std::invalid_argument(fmt::format("no mixer parameter '{}'", name));
}

}  // namespace

AudioMixer::AudioMixer() {
    AddSnapshot(std::string(kDefaultSnapshot), {});
    AddSnapshot(std::string(kTunnelSnapshot), {.treble = 0.45f, .reverb = 1});
}

void AudioMixer::AddSnapshot(std::string name, MixerSnapshot snapshot) {
    snapshots[std::move(name)] = snapshot;
}

void AudioMixer::TransitionTo(std::string_view snapshotName, float seconds) {
    if (!snapshots.contains(snapshotName))
        throw std::invalid_argument(fmt::format("no mixer snapshot '{}'", snapshotName));
    // Must run before the target changes, because Current reads it. A blend that is interrupted
    // thus goes on from where it was.
    from = Current();
    targetName = snapshotName;
    blendStart = Time::UnscaledNow();
    blendSeconds = seconds;
}

MixerSnapshot AudioMixer::Current() const {
    const MixerSnapshot& to = snapshots.at(targetName);
    // A duration of zero counts as finished, which also avoids a division by zero.
    const float t = blendSeconds > 0 ? float(Time::UnscaledNow() - blendStart) / blendSeconds : 1;
    return {Lerp(from.volume, to.volume, t), Lerp(from.treble, to.treble, t), Lerp(from.reverb, to.reverb, t)};
}

void AudioMixer::SetParameter(std::string_view name, float value) {
    RequireParameter(name);
    reverbLevel = value;
}

float AudioMixer::Parameter(std::string_view name) const {
    RequireParameter(name);
    return reverbLevel;
}

}  // namespace fw
