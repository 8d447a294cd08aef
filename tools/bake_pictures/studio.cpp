/*
 * Stages one shot at a time under a node of its own: the actors are cast, a camera is aimed, the
 * runtime ticks until the poses settle, and the picture is taken before the node goes. It needs a
 * current Runtime, and whatever else is in the scene lives through those ticks too.
 */
#include "bake_pictures/studio.h"

#include "content/models/pair_builder.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/template.h"
#include "game/ride/bike.h"
#include "game/ride/player_biker.h"
#include "game/ride/stick.h"

namespace fw::bake {
namespace {

void Cast(Node& set, const Actor& actor) {
    auto& pair = Templates().Find<PlayerBiker>(content::kPairTemplate).Instantiate(&set);
    pair.Activate(!actor.rider.empty(), !actor.bike.empty());
    if (!actor.rider.empty()) pair.stick->SwitchToAnimatedCharacter(actor.rider, true);
    if (!actor.bike.empty()) pair.bike->SwitchToBike(actor.bike, true);
    pair.stick->isRiding = pair.stick->forceStanding = !actor.bike.empty();
    pair.InitStickAndBike(nullptr);
    content::PoseOutsideRace(pair);
    pair.GetNode().SetPosition(actor.position);

    Node& bike = pair.bike->GetNode();
    // Kinematic, so that physics can't drop or tip the bike during the ticks before the snapshot.
    bike.Require<RigidBody>().isKinematic = true;
    bike.SetPosition(actor.position);
    // Yaw is applied last, so lean and pitch keep to the bike's own axes whichever way it heads.
    bike.SetRotation(Euler(0, actor.angles.y, 0) * Euler(actor.angles.x, 0, actor.angles.z));
}

}  // namespace

Texture Shoot(const Shot& shot) {
    constexpr int kTicksToSettle = 45;
    Node& set = GetScene().AddNode("Shot");
    for (const Actor& actor : shot.actors) Cast(set, actor);
    Node& eye = set.AddChild("Camera", shot.eye);
    eye.LookAt(shot.target);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = shot.fieldOfView;
    camera.farClip = 400;
    if (shot.isCutOut) camera.background = kClear;
    for (int tick = 0; tick < kTicksToSettle; ++tick) Runtime::Current().Tick();

    const TexturePtr picture = camera.Snapshot(shot.pixels.x, shot.pixels.y);
    // Destroyed at once, since the next shot may follow without a tick between.
    set.DestroyNow();
    return *picture;
}

}  // namespace fw::bake
