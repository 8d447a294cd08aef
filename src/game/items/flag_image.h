#pragma once

#include <string_view>

namespace fw {

namespace ui {
class Image;
}

/// Shows the country's flag on the image, or hides the image's node when there is no such flag.
void ShowCountryFlag(ui::Image& image, std::string_view isoCountryCode);

}  // namespace fw
