/*
 * Plays sounds through OpenAL, either on the machine's output or on a loopback device whose
 * samples are pulled with Render. Play uploads a clip's samples once, gives each sound a source of
 * its own and returns that source's name as the channel, which Update then adjusts. SetMix alters
 * filters that all channels share, so a playing sound hears a filter change only once Update runs
 * after it. Channels passed to LetRingOut belong to this object, which deletes them at a later
 * Play or on destruction.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

namespace fw {
namespace {

constexpr int kLoopbackChannels = 2;
constexpr float kReverbDecaySeconds = 1.8f;
constexpr float kReverbGain = 0.5f;

std::vector<ALCint> ContextAttributes(bool isLoopback) {
    // The limiter keeps a pile-up of sounds from clipping.
    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    // A loopback device has no hardware format to take over, so the context must be told one. It
    // has to agree with the float stereo buffer that Render allocates.
    if (isLoopback)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::kLoopbackRate});
    // OpenAL reads pairs of key and value until it meets this zero.
    attributes.push_back(0);
    return attributes;
}

ALuint NewLowPass() {
    ALuint filter = 0;
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    return filter;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    const bool isLoopback = output == AudioOutput::Loopback;
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;

    ALCcontext* context = alcCreateContext(device, ContextAttributes(isLoopback).data());
    if (!context) {
        // No AudioDevice owns the device yet, so it must be closed by hand.
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, isLoopback));
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : device(device), context(context), isLoopback(isLoopback) {
    // Every al call below acts on the current context, so this comes first.
    alcMakeContextCurrent(context);
    // Switches off attenuation by distance: a source's position gives only its direction, and its
    // loudness comes from ChannelState.gain.
    alDistanceModel(AL_NONE);

    directFilter = NewLowPass();
    reverbFilter = NewLowPass();
    alGenEffects(1, &reverb);
    alEffecti(reverb, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alEffectf(reverb, AL_REVERB_DECAY_TIME, kReverbDecaySeconds);
    alEffectf(reverb, AL_REVERB_GAIN, kReverbGain);
    alGenAuxiliaryEffectSlots(1, &reverbSlot);
    // The slot copies the effect's parameters here, so they must be set beforehand.
    alAuxiliaryEffectSloti(reverbSlot, AL_EFFECTSLOT_EFFECT, ALint(reverb));
    SetMix(1, {}, AudioMixer::kSilentDecibels);
}

AudioDevice::~AudioDevice() {
    // Sources go first, since a buffer or effect slot cannot be deleted while a source uses it.
    for (const Channel channel : ringingOut) Stop(channel);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alDeleteAuxiliaryEffectSlots(1, &reverbSlot);
    alDeleteEffects(1, &reverb);
    alDeleteFilters(1, &directFilter);
    alDeleteFilters(1, &reverbFilter);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

AudioDevice::Channel AudioDevice::Play(const Sound& clip, const ChannelState& state) {
    FreeFinishedChannels();
    const ALuint buffer = BufferOf(clip);
    Channel channel = kNoChannel;
    alGenSources(1, &channel);
    // A failed alGenSources leaves the variable untouched, so it still holds kNoChannel.
    if (channel == kNoChannel) return kNoChannel;

    alSourcei(channel, AL_BUFFER, ALint(buffer));
    // Sends a stereo clip's channels straight to their speakers. Mono clips are unaffected and
    // stay panned by direction.
    alSourcei(channel, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    Update(channel, state);
    alSourcePlay(channel);
    return channel;
}

void AudioDevice::Update(Channel channel, const ChannelState& state) {
    alSourcef(channel, AL_GAIN, state.gain);
    alSourcef(channel, AL_PITCH, state.pitch);
    alSourcei(channel, AL_LOOPING, state.loop);
    // OpenAL's world is right-handed.
    alSource3f(channel, AL_POSITION, state.direction.x, state.direction.y, -state.direction.z);

    // A source copies a filter, so it must be given it again after every change.
    const auto ifMixed = [&](ALuint object) { return state.throughMixer ? ALint(object) : AL_NONE; };
    alSourcei(channel, AL_DIRECT_FILTER, ifMixed(directFilter));
    // Feeds the reverb slot through send 0. Outside the mixer both values are AL_NONE, which
    // detaches slot and filter.
    alSource3i(channel, AL_AUXILIARY_SEND_FILTER, ifMixed(reverbSlot), 0, ifMixed(reverbFilter));
}

void AudioDevice::Stop(Channel channel) {
    alSourceStop(channel);
    alDeleteSources(1, &channel);
}

void AudioDevice::SetMix(float masterVolume, const MixerSnapshot& snapshot, float reverbDecibels) {
    alListenerf(AL_GAIN, Clamp01(masterVolume));
    alFilterf(directFilter, AL_LOWPASS_GAIN, Clamp01(snapshot.volume));
    alFilterf(directFilter, AL_LOWPASS_GAINHF, Clamp01(snapshot.treble));
    // Volume scales the reverb send as well as the direct path, so a quieter snapshot does not
    // leave its reverb behind.
    alFilterf(reverbFilter, AL_LOWPASS_GAIN, Clamp01(snapshot.volume * snapshot.reverb));
    // Turns decibels into a linear gain: -20 gives 0.1 and -80 gives 0.0001. Levels above 0 end at
    // 1, the highest gain a slot takes.
    alAuxiliaryEffectSlotf(reverbSlot, AL_EFFECTSLOT_GAIN, Clamp01(std::pow(10.0f, reverbDecibels / 20)));
}

void AudioDevice::SetSuspended(bool suspended) {
    // A loopback device advances only when Render asks for samples, so there is nothing to pause.
    if (isLoopback) return;
    suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

std::vector<float> AudioDevice::Render(int frames) {
    // Samples are interleaved, so 480 frames need 960 floats.
    std::vector<float> samples(size_t(frames) * kLoopbackChannels);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

ALuint AudioDevice::BufferOf(const Sound& clip) {
    if (const auto found = buffers.find(clip); found != buffers.end()) return found->second;

    const Pcm pcm = clip->Samples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                 ALsizei(pcm.samples.size() * sizeof(int16_t)), pcm.sampleRate);
    return buffers[clip] = buffer;
}

void AudioDevice::FreeFinishedChannels() {
    std::erase_if(ringingOut, [this](Channel channel) {
        // Starting from AL_STOPPED means that a channel whose state cannot be read is dropped as
        // well.
        ALint state = AL_STOPPED;
        alGetSourcei(channel, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) Stop(channel);
        return state == AL_STOPPED;
    });
}

}  // namespace fw
