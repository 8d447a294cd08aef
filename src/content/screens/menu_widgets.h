#pragma once

// Effects that several screens of the menu scene use.

#include "content/kit/kit.h"
#include "game/menus_front/base/coin_mover.h"

namespace fw {
class AnimationClip;
}

namespace fw::content {

/// Gives the node an animator that plays nothing but this clip.
void PlayInLoop(kit::NodeRef node, AnimationClip clip);

/// A mover with the game's coin and its sound. Add it last, so that the coins fly over the rest.
CoinMover& FlyingCoins(kit::NodeRef parent, Node* from = nullptr, Node* to = nullptr);
/// Flakes that fall through the parent, which should fill the screen, while the returned node is active.
Node& GlitterShower(kit::NodeRef parent);
/// A padlock, `size` across, that swings when it is moved sideways.
Node& SwingingPadlock(kit::NodeRef parent, float size);
/// A hand that keeps pointing up. Place the returned node.
Node& PointingFinger(kit::NodeRef parent, float size = 84);

void RegisterMenuWidgets();

}  // namespace fw::content
