#pragma once

#include "engine/core/math.h"
#include "online/network_view.h"

namespace fw::online {

/// How a remote copy closes in on the value it last received.
enum class SyncInterpolation { Disabled, MoveTowards, Lerp };

struct SyncSettings {
    bool synchronizeEnabled = false;
    SyncInterpolation interpolation = SyncInterpolation::Lerp;
    float moveTowardsSpeed = 180;  // degrees or scale units per second
    float lerpSpeed = 5;           // share of the gap per second
};

/// Carries a node's local rotation from its owner to its copies.
class RotationSync {
public:
    explicit RotationSync(const SyncSettings& settings) : settings(settings) {}

    /// Writes `current` or reads the received value; nothing while switched off.
    void Serialize(Quat current, StateStream& stream);
    Quat Received() const { return received; }
    Quat Step(Quat current, float deltaTime) const;

private:
    SyncSettings settings;
    Quat received;
};

/// The same for its local scale.
class ScaleSync {
public:
    explicit ScaleSync(const SyncSettings& settings) : settings(settings) {}

    void Serialize(Vec3 current, StateStream& stream);
    Vec3 Received() const { return received; }
    Vec3 Step(Vec3 current, float deltaTime) const;

private:
    SyncSettings settings;
    Vec3 received{1};
};

}  // namespace fw::online
