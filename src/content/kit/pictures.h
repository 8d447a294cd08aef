#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace fw::kit {

/// For "CN", "CA", "SF", "SP" and "XP". The pictures are also found as "currencies/<code>".
SpritePtr CurrencyPicture(std::string_view code);
Color CurrencyColor(std::string_view code);

SpritePtr DefaultAvatar();
/// A spoked wheel.
SpritePtr SpinnerPicture();
/// A hand that points up at what to tap.
SpritePtr FingerPicture();
/// White, for tinting: a soft round light, a four-pointed glint, and rays from the middle.
SpritePtr GlowPicture();
SpritePtr SparkPicture();
SpritePtr RaysPicture();

void RegisterPictures();

}  // namespace fw::kit
