#pragma once

// What makes a screen an occasion. It all moves on unscaled time.

#include "content/kit/widgets.h"
#include "engine/render/particle_system.h"

namespace fw::kit {

/// Slowly turning rays around the middle of the parent.
ui::Image& TurningRays(NodeRef parent, float size, Color color);
/// An icon on a rimmed disc in the middle of the parent. Answers the icon.
ui::Label& Medallion(NodeRef parent, std::string_view icon, float size);
/// Throws `count` copies of a picture, or plain confetti without one, from the middle of the parent at each Play.
ParticleSystem& Burst(NodeRef parent, std::string name, const SpritePtr& picture, int count);

}  // namespace fw::kit
