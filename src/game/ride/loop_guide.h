#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fw {

class Bike;

/// Every loop needs one. A bike goes round in one upright plane, and so would come down where it went up; this slides
/// it sideways along with the track. Solid rails cannot do that: they twist the bike until it falls off.
///
/// Its node, which must not be scaled, stands at the foot of the loop in the middle of the way in, with +x along that
/// way, and carries the zone::kLooping trigger. The track's middle moves along z evenly with the angle.
class LoopGuide : public Component {
public:
    float radius = 6;     // m
    float width = 5;      // m, of the track
    float sideShift = 6;  // m along z from the way in to the way out

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void OnPhysicsStep() override;
    void KeepOnTrack(Node& bike) const;

    std::vector<Handle<Bike>> bikes;
};

}  // namespace fw
