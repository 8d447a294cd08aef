#pragma once

#include <map>
#include <memory>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"

namespace fw {

/// How one sound is to be heard now.
struct ChannelState {
    float gain = 1;
    float pitch = 1;
    Vec3 direction = kForward;  // in the listener's frame
    bool loop = false;
    bool throughMixer = false;
};

/// OpenAL. It pans and mixes; what plays, and how loudly, is decided above it.
class AudioDevice {
public:
    using Channel = ALuint;
    static constexpr Channel kNoChannel = 0;

    /// Null when the machine has no such device.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    ~AudioDevice();

    /// Answers kNoChannel when all are in use.
    Channel Play(const Sound& clip, const ChannelState& state);
    void Update(Channel channel, const ChannelState& state);
    void Stop(Channel channel);
    /// Gives a channel up, but lets it reach its end: the device's clock runs apart from the ticks.
    void LetRingOut(Channel channel) { ringingOut.push_back(channel); }

    void SetMix(float masterVolume, const MixerSnapshot& snapshot, float reverbDecibels);
    void SetSuspended(bool suspended);
    bool IsLoopback() const { return isLoopback; }
    std::vector<float> Render(int frames);

private:
    AudioDevice(ALCdevice* device, ALCcontext* context, bool isLoopback);

    ALuint BufferOf(const Sound& clip);
    void FreeFinishedChannels();

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
    std::map<Sound, ALuint> buffers;
    std::vector<Channel> ringingOut;
    ALuint directFilter = 0;
    ALuint reverbFilter = 0;
    ALuint reverb = 0;
    ALuint reverbSlot = 0;
};

}  // namespace fw
