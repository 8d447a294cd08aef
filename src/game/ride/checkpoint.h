#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fw {

class ParticleSystem;

/// A point of the racing line. With both posts it is also a gate that every racer must pass; then it needs both
/// flames, and a unit trigger box below it whose physics material is named zone::kCheckpoint.
class Checkpoint : public Component {
public:
    int racepointIndex = 0;   // both set by the controller
    int checkpointIndex = 0;  // counts gates only
    Vec2 positionXZ;

    Handle<Node> checkpointLeft, checkpointRight;
    float checkpointDistance = 0;                                   // m from the centre to each post
    float checkpointDistanceLeft = 0, checkpointDistanceRight = 0;  // m more
    bool dontCutCorner = false;                                     // both bind computer riders only
    bool dontGoOffTrack = false;
    bool isChecked = false;  // the local player has passed it in this lap
    Handle<ParticleSystem> flamesLeft, flamesRight;
    Sound audioClipFlamethrower;

    bool IsMandatory() const { return checkpointLeft && checkpointRight; }
    /// Stands a gate's posts on the ground and stretches its trigger between them.
    void Fit();
    /// Lights the flames for the local player.
    void CheckpointReached(int playerNo);
    void StopFlames();
    void DrawDebugLines() const;

private:
    void OnStart() override;
};

}  // namespace fw
