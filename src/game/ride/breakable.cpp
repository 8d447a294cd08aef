/*
 * Replaces a prop by loose, tumbling pieces when something enters its trigger, with a sound that
 * all such props share the timing of.
 */
#include "game/ride/breakable.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace fw {
namespace {

Vec3 RandomUpTo(float most) {
    return {GameRandom().Real(0, most), GameRandom().Real(0, most), GameRandom().Real(0, most)};
}

}  // namespace

void Breakable::OnTriggerEnter(Collider&) {
    // A bike and its rider can enter in the same step.
    if (GetNode().Require<Collider>().IsEnabled()) Break();
}

void Breakable::Break() {
    constexpr double kQuietSeconds = 1;
    constexpr float kLingerSeconds = 2, kMostSpeed = 2, kMostSpin = 10;
    Node& node = GetNode();
    // One time serves all props, so several broken within a second make a single sound.
    if ((DateTime::UtcNow() - *lastPlayedTime).TotalSeconds() > kQuietSeconds) {
        node.Require<AudioSource>().Play();
        lastPlayedTime = DateTime::UtcNow();
    }
    // Also tells OnTriggerEnter that the prop is already broken.
    node.Require<Collider>().SetEnabled(false);
    node.Require<MeshRenderer>().SetEnabled(false);
    // The hidden node outlives the break so that its audio source can finish playing.
    node.Destroy(kLingerSeconds);

    Node& pieces = templateFractured.Instantiate(node.Position(), node.Rotation());
    pieces.SetLocalScale(node.LocalScale());
    for (RigidBody* piece : pieces.GetAllInChildren<RigidBody>()) {
        piece->velocity = RandomUpTo(kMostSpeed);
        piece->angularVelocity = RandomUpTo(kMostSpin);
    }
}

}  // namespace fw
