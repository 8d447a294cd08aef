/*
 * Finds a country code in the listed flags and fetches its picture by a lower-case name, so "DE"
 * and "de" both lead to "flags/de".
 */
#include "game/items/country_flags.h"

#include "engine/core/text.h"
#include "engine/render/pictures.h"

namespace fw {

SpritePtr CountryFlags::GetFlagForCountryCode(std::string_view isoCountryCode) const {
    for (const std::string& code : countryFlags)
        if (EqualsIgnoreCase(code, isoCountryCode)) return Pictures().Get(PictureName(code));
    return nullptr;
}

std::string CountryFlags::PictureName(std::string_view isoCountryCode) {
    return "flags/" + ToLower(isoCountryCode);
}

}  // namespace fw
