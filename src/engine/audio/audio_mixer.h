#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fw {

/// How the world sounds in one kind of place.
struct MixerSnapshot {
    float volume = 1;
    float treble = 1;  // gain of the high frequencies; lower is more muffled
    float reverb = 0;  // share sent to the reverb
};

/// Colours the spatial sounds: Service<AudioMixer>(). It begins with the snapshots "Default" and "Tunnel".
class AudioMixer {
public:
    static constexpr std::string_view kDefaultSnapshot = "Default";
    static constexpr std::string_view kTunnelSnapshot = "Tunnel";
    /// The reverb's output in decibels; it begins at kSilentDecibels.
    static constexpr std::string_view kReverbLevel = "reverbLevel";
    static constexpr float kSilentDecibels = -80;

    AudioMixer();

    void AddSnapshot(std::string name, MixerSnapshot snapshot);
    /// Blends from the present sound. Throws for an unknown name.
    void TransitionTo(std::string_view snapshotName, float seconds);
    /// The snapshot that is in force, or being blended to.
    const std::string& TargetSnapshot() const { return targetName; }
    MixerSnapshot Current() const;

    /// Both throw for an unknown name.
    void SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) const;

private:
    std::map<std::string, MixerSnapshot, std::less<>> snapshots;
    std::string targetName{kDefaultSnapshot};
    MixerSnapshot from;
    double blendStart = 0;  // unscaled seconds
    float blendSeconds = 0;
    float reverbLevel = kSilentDecibels;
};

}  // namespace fw
