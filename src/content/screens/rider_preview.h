#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace fw {
class PlayerBiker;
}

namespace fw::content {

/// A rider and a bike on a floor of their own, seen by a camera that draws into a texture on a clear background.
struct RiderPreview {
    Handle<Node> stage;  // its origin is the middle of the floor
    Handle<PlayerBiker> biker;
    Handle<Camera> camera;  // on the stage's -z side, looking along +z; move it as the screen needs
    TexturePtr view;
};

/// Each preview of a scene takes another `place`, counted from 0, which keeps them out of each other's sight.
/// `pixels` is the size of the view.
RiderPreview AddRiderPreview(Node& root, std::string name, int place, glm::ivec2 pixels);

/// Shows the view in a new picture that fits its parent. The camera draws only while such a picture is on screen.
ui::Image& PreviewPicture(Node& parent, const RiderPreview& preview);

}  // namespace fw::content
