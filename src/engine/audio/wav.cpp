/*
 * Stores sounds as a 44-byte header followed by raw 16-bit samples. The memory layout of Header is
 * the file's layout, so it is copied in and out without conversion. HeaderFor alone defines a
 * valid header: EncodeWav writes what it returns, and ReadHeader rebuilds it from the fields it
 * read and demands equality.
 */
#include "engine/audio/wav.h"

#include <array>
#include <bit>
#include <fstream>

namespace fw {
namespace {

using Tag = std::array<char, 4>;

struct Header {
    Tag riff{'R', 'I', 'F', 'F'};
    uint32_t bytesToFollow = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t encoding = 1;  // integer samples
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t bytesPerSecond = 0;
    uint16_t bytesPerFrame = 0;
    uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;

    bool operator==(const Header&) const = default;
};
// Copying the struct as bytes works only without padding and on a machine that stores numbers in
// the file's little-endian order.
static_assert(sizeof(Header) == 44 && std::endian::native == std::endian::little);

Header HeaderFor(uint16_t channels, uint32_t sampleRate, uint32_t dataBytes) {
    const auto bytesPerFrame = uint16_t(channels * sizeof(int16_t));
    // Counts what comes after this field: 36 bytes of header plus the samples.
    return {.bytesToFollow = uint32_t(sizeof(Header) - offsetof(Header, wave) + dataBytes),
            .channels = channels,
            .sampleRate = sampleRate,
            .bytesPerSecond = sampleRate * bytesPerFrame,
            .bytesPerFrame = bytesPerFrame,
            .dataBytes = dataBytes};
}

Header ReadHeader(std::istream& stream, const std::filesystem::path& file) {
    Header header;
    stream.read(reinterpret_cast<char*>(&header), sizeof(header));
    // A short read fails the stream, and the size comparison refuses files that are cut off or
    // have extra bytes, before ReadWav allocates by dataBytes. A positive bytesPerSecond protects
    // the division in ReadWavSeconds.
    const bool isSound = stream && header == HeaderFor(header.channels, header.sampleRate, header.dataBytes) &&
                         (header.channels == 1 || header.channels == 2) && header.bytesPerSecond > 0 &&
                         std::filesystem::file_size(file) == sizeof(Header) + header.dataBytes;
    if (!isSound) throw std::runtime_error(file.string() + " is not a baked sound");
    return header;
}

}  // namespace

std::string EncodeWav(const Pcm& pcm) {
    const auto dataBytes = uint32_t(pcm.samples.size() * sizeof(int16_t));
    const Header header = HeaderFor(uint16_t(pcm.channels), uint32_t(pcm.sampleRate), dataBytes);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof(header));
    bytes.append(reinterpret_cast<const char*>(pcm.samples.data()), dataBytes);
    return bytes;
}

Pcm ReadWav(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const Header header = ReadHeader(stream, file);
    Pcm pcm{int(header.sampleRate), header.channels, std::vector<int16_t>(header.dataBytes / sizeof(int16_t))};
    stream.read(reinterpret_cast<char*>(pcm.samples.data()), std::streamsize(pcm.samples.size() * sizeof(int16_t)));
    return pcm;
}

float ReadWavSeconds(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const Header header = ReadHeader(stream, file);
    // Needs the header alone: 88200 bytes of mono at 44100 Hz make 88200 / 88200 = 1 second.
    return float(header.dataBytes) / float(header.bytesPerSecond);
}

}  // namespace fw
