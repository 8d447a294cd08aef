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

/// Carries one of a node's local values from its owner to its copies: what is common to a rotation and a scale.
template <class Value>
class ValueSync {
public:
    /// Writes `current` or reads the received value; nothing while switched off.
    void Serialize(Value current, StateStream& stream);
    Value Received() const { return received; }
    Value Step(Value current, float deltaTime) const;

protected:
    ValueSync(const SyncSettings& settings, Value unchanged) : settings(settings), received(unchanged) {}

private:
    SyncSettings settings;
    Value received;
};

extern template class ValueSync<Quat>;
extern template class ValueSync<Vec3>;

/// Carries a node's local rotation.
class RotationSync : public ValueSync<Quat> {
public:
    explicit RotationSync(const SyncSettings& settings) : ValueSync(settings, Quat()) {}
};

/// Carries a node's local scale.
class ScaleSync : public ValueSync<Vec3> {
public:
    explicit ScaleSync(const SyncSettings& settings) : ValueSync(settings, Vec3{1}) {}
};

}  // namespace fw::online
