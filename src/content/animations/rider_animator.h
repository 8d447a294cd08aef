#pragma once

#include <memory>

namespace fw {
class AnimatorGraph;
}

namespace fw::content {

/// The states and clips that every Stick runs. Made on first use, and never changed.
const std::shared_ptr<const AnimatorGraph>& RiderAnimatorGraph();

}  // namespace fw::content
