#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/runtime.h"

namespace fw {

class AudioDevice;
class AudioListener;
class AudioSource;

enum class AudioOutput {
    None,
    Speakers,  // falls back to None on a machine without a sound device
    Loopback,  // for tests, which listen through Audio::Record
};

/// Everything that is sounding. Sounds advance on the tick, so the game runs the same with and without a device.
class Audio : public System {
public:
    static constexpr int kLoopbackRate = 44100;

    explicit Audio(AudioOutput output = AudioOutput::None);
    ~Audio() override;

    /// Scales everything that is heard.
    float masterVolume = 1;

    /// Plays a clip once at a place in the world. It plays out at time scale 0 and across scene changes.
    void PlayAt(Sound clip, Vec3 position, float volume = 1);

    /// Raised with the clip and its volume whenever a sound starts.
    Event<const AudioClip&, float> onPlayed;
    /// How many times that clip is sounding now.
    int CountPlaying(std::string_view clipName) const;

    /// The next stretch of the mix, left and right interleaved. Throws unless the output is the loopback.
    std::vector<float> Record(float seconds);
    /// Holds every sound while the app is in the background.
    void SetSuspended(bool suspended);

    void Run(Phase phase) override;

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Voice;

    void Start(Voice voice);
    void PlayClipOf(AudioSource& source);
    void PlayOneShotOn(AudioSource& source, Sound clip, float volume);
    void StopAllOf(const AudioSource& source);
    bool IsSounding(const AudioSource& source) const;
    void AddListener(AudioListener& listener);
    template <class Condition>
    void StopIf(Condition condition);
    void FeedDevice();

    std::vector<Voice> voices;
    std::vector<Handle<AudioListener>> listeners;
    std::unique_ptr<AudioDevice> device;
};

/// The running game's sound.
Audio& GetAudio();

}  // namespace fw
