#include "online/transform_sync.h"

namespace fw::online {

void RotationSync::Serialize(Quat current, StateStream& stream) {
    if (!settings.synchronizeEnabled) return;
    if (stream.IsWriting()) stream.Write(current);
    received = stream.IsWriting() ? current : stream.ReadQuat();
}

Quat RotationSync::Step(Quat current, float deltaTime) const {
    switch (settings.interpolation) {
        case SyncInterpolation::Disabled: break;
        case SyncInterpolation::MoveTowards:
            return RotateTowards(current, received, settings.moveTowardsSpeed * deltaTime);
        case SyncInterpolation::Lerp: return Lerp(current, received, settings.lerpSpeed * deltaTime);
    }
    return received;
}

void ScaleSync::Serialize(Vec3 current, StateStream& stream) {
    if (!settings.synchronizeEnabled) return;
    if (stream.IsWriting()) stream.Write(current);
    received = stream.IsWriting() ? current : stream.ReadVec3();
}

Vec3 ScaleSync::Step(Vec3 current, float deltaTime) const {
    switch (settings.interpolation) {
        case SyncInterpolation::Disabled: break;
        case SyncInterpolation::MoveTowards:
            return MoveTowards(current, received, settings.moveTowardsSpeed * deltaTime);
        case SyncInterpolation::Lerp: return Lerp(current, received, settings.lerpSpeed * deltaTime);
    }
    return received;
}

}  // namespace fw::online
