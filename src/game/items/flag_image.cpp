/*
 * Puts a looked-up flag on an image and switches its node with it, so an image hidden earlier
 * reappears for a listed country.
 */
#include "game/items/flag_image.h"

#include "engine/ui/image.h"
#include "game/items/game_profile.h"

namespace fw {

void ShowCountryFlag(ui::Image& image, std::string_view isoCountryCode) {
    image.sprite = GameProfile::Instance()->countryFlags->GetFlagForCountryCode(isoCountryCode);
    image.GetNode().SetActive(image.sprite != nullptr);
}

}  // namespace fw
