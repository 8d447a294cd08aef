#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

/// Sound as 16-bit samples, interleaved when there are two channels. Only one channel can be placed in the world.
struct Pcm {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;
};

/// A sound that sources play.
class AudioClip {
public:
    AudioClip(std::string name, Pcm pcm);
    /// Reads only the length of a WAV file; its samples wait until a device plays them. Throws for a bad file.
    AudioClip(std::string name, std::filesystem::path file);

    const std::string& Name() const { return name; }
    /// Seconds.
    float Length() const { return length; }
    Pcm Samples() const;

private:
    std::string name;
    std::filesystem::path file;
    Pcm pcm;
    float length = 0;
};

/// How a clip is held. Playing a null one does nothing.
using Sound = std::shared_ptr<const AudioClip>;

/// The sounds that the game finds by name (content/sounds/sound_names.h).
class SoundLibrary {
public:
    /// The same clip for the whole run. An unknown name gives null and one warning.
    Sound Get(std::string_view name);
    /// Replaces a clip of the same name.
    void Add(Sound clip);

private:
    std::map<std::string, Sound, std::less<>> clips;
};

/// The running game's library, which reads the clips that the build has baked.
SoundLibrary& Sounds();

}  // namespace fw
