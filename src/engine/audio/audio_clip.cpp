/*
 * Holds clips in memory or as a path to a WAV file, and finds them by name. The library loads a
 * clip on the first request for its name and hands out the same shared one after that.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/wav.h"
#include "engine/core/data_file.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace fw {
namespace {

/// Beside the program, or beside the installed data.
std::filesystem::path BakedSoundsFolder() {
    const auto besideProgram = ProgramFolder() / "baked/sounds";
    return std::filesystem::exists(besideProgram) ? besideProgram : DataFolder().parent_path() / "baked/sounds";
}

Sound LoadBaked(const std::string& name) {
    try {
        return std::make_shared<AudioClip>(name, BakedSoundsFolder() / (name + ".wav"));
    } catch (const std::runtime_error& error) {
        LogWarning("Sounds: no clip '{}': {}", name, error.what());
        return nullptr;
    }
}

}  // namespace

// The count covers all channels: 88200 samples in stereo at 44100 Hz last 1 s. The length reads
// the member `pcm`, which is declared before it and so already filled.
AudioClip::AudioClip(std::string name, Pcm samples)
    : name(std::move(name)),
      pcm(std::move(samples)),
      length(float(pcm.samples.size()) / float(pcm.channels * pcm.sampleRate)) {}

AudioClip::AudioClip(std::string name, std::filesystem::path wavFile)
    : name(std::move(name)), file(std::move(wavFile)), length(ReadWavSeconds(file)) {}

Pcm AudioClip::Samples() const {
    // A clip from a file reads it anew on each call and keeps no samples.
    return file.empty() ? pcm : ReadWav(file);
}

Sound SoundLibrary::Get(std::string_view name) {
    if (const auto found = clips.find(name); found != clips.end()) return found->second;
    const std::string key(name);
    // Null is stored as well, so a missing clip is neither looked for nor warned of again.
    return clips[key] = LoadBaked(key);
}

void SoundLibrary::Add(Sound clip) {
    // Copied first, as the clip is moved on the next line. The clip must not be null.
    const std::string name = clip->Name();
    clips[name] = std::move(clip);
}

SoundLibrary& Sounds() {
    return Service<SoundLibrary>();
}

}  // namespace fw
