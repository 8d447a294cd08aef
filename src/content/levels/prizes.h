#pragma once

// What the podium shows after a race.

#include <string>

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace fw {
class ParticleSystem;
}

namespace fw::content {

/// A cup with its origin on the stem, where a hand holds it. Its body is kinematic until it is dropped.
Node& AddTrophy(Node& scene);
/// Showers the ground around its node once for each Play.
ParticleSystem& AddConfetti(Node& scene);
/// Letters that stand on their node, made to be shown at a fifth of their size.
Node& AddResultText(Node& scene, const std::string& text, Color color);

}  // namespace fw::content
