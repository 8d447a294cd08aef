#pragma once

namespace fw::content {

/// The pictures that the configuration host serves: "avatars/<n>", "offers/<id>", "offers/<id>_button" and the
/// newsfeed's.
void RegisterHostedPictures();

}  // namespace fw::content
