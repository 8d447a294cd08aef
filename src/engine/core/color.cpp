/*
 * Turns text into a colour: hex digits after a '#', otherwise a name matched without regard to
 * case, and nothing for any other text.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/text.h"

namespace fw {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"aqua", 0x00FFFF},     {"black", 0x000000},     {"blue", 0x0000FF},   {"brown", 0xA52A2A},   {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B}, {"fuchsia", 0xFF00FF},   {"gray", 0x808080},   {"green", 0x008000},   {"grey", 0x808080},
    {"lime", 0x00FF00},     {"lightblue", 0xADD8E6}, {"maroon", 0x800000}, {"magenta", 0xFF00FF}, {"navy", 0x000080},
    {"olive", 0x808000},    {"orange", 0xFFA500},    {"purple", 0x800080}, {"red", 0xFF0000},     {"silver", 0xC0C0C0},
    {"teal", 0x008080},     {"white", 0xFFFFFF},     {"yellow", 0xFFFF00},
};

std::optional<Color> ParseHexDigits(std::string_view digits) {
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;

    const size_t width = count <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three or six digits.
    float channels[4] = {1, 1, 1, 1};
    for (size_t channel = 0; channel < count / width; ++channel) {
        const char* first = digits.data() + channel * width;
        unsigned value = 0;
        // Parsing must consume the whole channel, so "1g" is refused although it starts with a
        // digit.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // A single digit is doubled: 8 becomes 8 * 0x11 = 0x88, and F becomes 0xFF, so the short
        // form also reaches 1.
        channels[channel] = float(width == 1 ? value * 0x11 : value) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
    for (const auto& [name, rgb] : kNamedColors)
        if (EqualsIgnoreCase(name, text)) return Hex(rgb);
    return std::nullopt;
}

}  // namespace fw
