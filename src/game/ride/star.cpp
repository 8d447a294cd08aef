/*
 * Swings a node about its z axis and lifts it away after collection. Collected only disables the
 * collider and makes speedUp positive, which OnUpdate takes as the signal to rise.
 */
#include "game/ride/star.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/race/game.h"

namespace fw {
namespace {

constexpr float kSwingRadiansPerSecond = 0.75f, kSwingDegrees = 480;
constexpr float kRiseGainMetres = 0.1f, kCeilingMetres = 100;

}  // namespace

void Star::OnStart() {
    org = GetNode().LocalEulerAngles();
}

void Star::OnUpdate() {
    Node& node = GetNode();
    angle += Time::UnscaledDelta() * kSwingRadiansPerSecond;
    // The sine gives up to 480 degrees, or one and a third turns, to either side of rest.
    node.SetLocalEulerAngles(org + Vec3{0, 0, std::sin(angle) * kSwingDegrees});
    if (speedUp > 0 && node.Position().y < kCeilingMetres) {
        node.SetPosition(node.Position() + kUp * speedUp);
        // At a time factor of 1 the lifts are 0.1, 0.2, 0.3 m and so on.
        speedUp += kRiseGainMetres * Game::deltaTimeFactor();
    }
}

void Star::Collected() {
    GetNode().Require<SphereCollider>().SetEnabled(false);
    speedUp = kRiseGainMetres;
}

}  // namespace fw
