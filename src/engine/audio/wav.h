#pragma once

// The plain form of WAV that baked clips are kept in: one header of fixed size, then 16-bit samples.

#include <filesystem>
#include <string>

#include "engine/audio/audio_clip.h"

namespace fw {

std::string EncodeWav(const Pcm& pcm);

/// Both throw for a file that EncodeWav did not write.
Pcm ReadWav(const std::filesystem::path& file);
float ReadWavSeconds(const std::filesystem::path& file);

}  // namespace fw
