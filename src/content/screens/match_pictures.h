#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace fw::content {

/// Hills and a trail, for a level without a picture of its own.
SpritePtr UnknownCoursePicture();
/// Strangers' portraits, which flicker through the lobby's empty card.
std::vector<SpritePtr> StrangerPictures();
SpritePtr PotPicture();

void RegisterMatchPictures();

}  // namespace fw::content
