#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "game/items/data_asset.h"

namespace fw {

class CountryFlags : public DataAsset {
public:
    /// The flags by their two-letter codes. A flag's picture is loaded when it is first shown.
    std::vector<std::string> countryFlags;

    /// Ignores letter case. Null for a country that is not listed.
    SpritePtr GetFlagForCountryCode(std::string_view isoCountryCode) const;
    /// The flag's name in Pictures().
    static std::string PictureName(std::string_view isoCountryCode);
};

}  // namespace fw
