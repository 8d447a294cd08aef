#pragma once

// The pictures that are too slow to make at launch. Each set is painted in a running game with an empty scene.

#include <functional>
#include <string>

#include "engine/render/texture.h"

namespace fw::bake {

/// Keeps a picture under the name by which `Pictures()` will find it.
using Save = std::function<void(const std::string& name, const Texture& picture)>;

void PaintLogo(const Save& save);
void ShootFrontPictures(const Save& save);
/// "bikes/ID" and "riders/ID" for every bike and rider of the tables.
void ShootItemPictures(const Save& save);

/// The picture of the levels that are ridden on this course.
void ShootLevelPicture(const std::string& course, const Save& save);

}  // namespace fw::bake
