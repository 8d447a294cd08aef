/*
 * Keeps a list of voices, one for each sound being played, and mirrors them to a device if there
 * is one. A voice keeps its own time, which decides when it is over, so the list behaves alike in
 * silence. In the Effects phase the device is fed first, then the voices advance, and those that
 * are over are dropped. Volume, pitch and place are read from the source at each feed, so changes
 * to it reach a sound that is already playing.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

constexpr float kLowestPitch = 0.05f;

/// Falls with the inverse of the distance, and fades out before the limit so that nothing is cut off.
float Attenuation(float distance, float minDistance, float maxDistance) {
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    // The second factor falls from 1 halfway between the limits to 0 at the far one. With limits
    // of 1 and 11 it is 1 at 6 and 0.5 at 8.5, where the gain is 0.5 / 8.5, about 0.06.
    return minDistance / distance * InverseLerp(maxDistance, Lerp(minDistance, maxDistance, 0.5f), distance);
}

}  // namespace

/// One playing of a clip.
struct Audio::Voice {
    Sound clip;
    Handle<AudioSource> source;  // empty for a sound that stays at `position`
    Vec3 position;
    float volumeScale = 1;
    bool isOneShot = true;
    float playedSeconds = 0;
    AudioDevice::Channel channel = AudioDevice::kNoChannel;

    float Volume() const { return volumeScale * (source ? source->volume : 1); }
    // The lower bound keeps playedSeconds moving forward, so that a voice that does not loop comes
    // to its end.
    float Pitch() const { return source ? std::max(source->pitch, kLowestPitch) : 1; }
    // A voice whose source handle is empty does not loop, so it plays to the end of the clip and
    // is then over.
    bool Loops() const { return !isOneShot && source && source->loop; }
    bool IsOver() const { return !Loops() && playedSeconds >= clip->Length(); }

    void Advance() {
        playedSeconds += kTickSeconds * Pitch();
        if (Loops() && clip->Length() > 0) playedSeconds = Repeat(playedSeconds, clip->Length());
    }

    ChannelState HeardBy(const Node* ears) const {
        ChannelState state{.gain = Clamp01(Volume()), .pitch = Pitch(), .loop = Loops()};
        // A source that is not spatial leaves here at full gain, with no direction and without
        // throughMixer.
        if (source && !source->spatial) return state;

        const float minDistance = source ? source->minDistance : AudioSource::kDefaultMinDistance;
        const float maxDistance = source ? source->maxDistance : AudioSource::kDefaultMaxDistance;
        Vec3 offset = source ? source->GetNode().Position() : position;
        // Turns the offset into the listener's own axes. With no listener the world position
        // serves as it is, as if heard from the origin.
        if (ears) offset = Inverse(ears->Rotation()) * (offset - ears->Position());

        state.gain *= Attenuation(Length(offset), minDistance, maxDistance);
        // Pushed ahead, so that a sound close to the listener does not leap from ear to ear.
        state.direction = {offset.x, 0, std::abs(offset.z) + minDistance};
        state.throughMixer = true;
        return state;
    }
};

template <class Condition>
void Audio::StopIf(Condition condition) {
    // The voice holds the channel, so the device is told before the voice is erased. One that has
    // run its length may ring out; one cut short is stopped.
    std::erase_if(voices, [&](const Voice& voice) {
        if (!condition(voice)) return false;
        if (voice.channel == AudioDevice::kNoChannel) return true;
        voice.IsOver() ? device->LetRingOut(voice.channel) : device->Stop(voice.channel);
        return true;
    });
}

Audio::Audio(AudioOutput output) {
    if (output == AudioOutput::None) return;
    device = AudioDevice::Open(output);
    if (!device) LogInfo("Audio: no sound device, playing in silence");
}

Audio::~Audio() {
    StopIf([](const Voice&) { return true; });
}

void Audio::PlayAt(Sound clip, Vec3 position, float volume) {
    Start({.clip = std::move(clip), .position = position, .volumeScale = volume});
}

int Audio::CountPlaying(std::string_view clipName) const {
    return int(std::ranges::count_if(voices, [&](const Voice& voice) { return voice.clip->Name() == clipName; }));
}

std::vector<float> Audio::Record(float seconds) {
    if (!device || !device->IsLoopback()) throw std::logic_error("only the loopback output can be recorded");
    // Brings in sounds started since the last tick before rendering.
    FeedDevice();
    return device->Render(RoundToInt(seconds * kLoopbackRate));
}

void Audio::SetSuspended(bool suspended) {
    if (device) device->SetSuspended(suspended);
}

void Audio::Run(Phase phase) {
    if (phase != Phase::Effects) return;
    // Must come before Advance: a new voice is given a channel only while its playedSeconds is 0.
    if (device) FeedDevice();
    for (Voice& voice : voices) voice.Advance();
    StopIf(std::mem_fn(&Voice::IsOver));
}

void Audio::Start(Voice voice) {
    if (!voice.clip) return;
    // Taken before the voice is moved into the list. Handlers of onPlayed may start sounds
    // themselves, which can reallocate `voices`, so nothing here refers into it.
    const Sound clip = voice.clip;
    const float volume = voice.Volume();
    voices.push_back(std::move(voice));
    onPlayed.Raise(*clip, volume);
}

void Audio::PlayClipOf(AudioSource& source) {
    // Playing again replaces the source's main sound and leaves its one-shots running. This
    // happens even if the new clip is null and nothing starts.
    StopIf([&](const Voice& voice) { return voice.source == &source && !voice.isOneShot; });
    Start({.clip = source.clip, .source = source, .isOneShot = false});
}

void Audio::PlayOneShotOn(AudioSource& source, Sound clip, float volume) {
    Start({.clip = std::move(clip), .source = source, .volumeScale = volume});
}

void Audio::StopAllOf(const AudioSource& source) {
    StopIf([&](const Voice& voice) { return voice.source == &source; });
}

bool Audio::IsSounding(const AudioSource& source) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Audio::AddListener(AudioListener& listener) {
    // Drops dead handles and any earlier entry for this listener, which then goes to the back.
    // FeedDevice takes the last one that is running, so the newest wins.
    std::erase_if(listeners, [&](const Handle<AudioListener>& old) { return !old || old == &listener; });
    listeners.emplace_back(listener);
}

/// Sounds reach the device only here, once the tick has settled their volume and place.
void Audio::FeedDevice() {
    // Needs a device; both callers check for one first.
    const AudioMixer& mixer = Service<AudioMixer>();
    device->SetMix(masterVolume, mixer.Current(), mixer.Parameter(AudioMixer::kReverbLevel));

    const Node* ears = nullptr;
    for (const auto& listener : listeners)
        if (listener && listener->IsRunning()) ears = &listener->GetNode();

    for (Voice& voice : voices) {
        if (voice.channel != AudioDevice::kNoChannel)
            device->Update(voice.channel, voice.HeardBy(ears));
        else if (voice.playedSeconds == 0)
            Guarded("sound", [&] { voice.channel = device->Play(voice.clip, voice.HeardBy(ears)); });
    }
}

Audio& GetAudio() {
    return Service<Audio>();
}

}  // namespace fw
