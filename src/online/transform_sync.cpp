/*
 * Moves a value towards the one last sent: Serialize leaves in `received` what was written or
 * read, and Step returns the next value on the way there without storing it, so the caller has to
 * apply it.
 */
#include "online/transform_sync.h"

namespace fw::online {
namespace {

// The unnamed value only picks the overload.
Quat Read(StateStream& stream, Quat) {
    return stream.ReadQuat();
}
Vec3 Read(StateStream& stream, Vec3) {
    return stream.ReadVec3();
}

/// A step of at most `maxStep` degrees, or scale units.
Quat Towards(Quat current, Quat target, float maxStep) {
    return RotateTowards(current, target, maxStep);
}
Vec3 Towards(Vec3 current, Vec3 target, float maxStep) {
    return MoveTowards(current, target, maxStep);
}

}  // namespace

template <class Value>
void ValueSync<Value>::Serialize(Value current, StateStream& stream) {
    if (!settings.synchronizeEnabled) return;
    if (stream.IsWriting()) stream.Write(current);
    received = stream.IsWriting() ? current : Read(stream, current);
}

template <class Value>
Value ValueSync<Value>::Step(Value current, float deltaTime) const {
    switch (settings.interpolation) {
        case SyncInterpolation::Disabled: break;
        // At the default 180 a second, a tick of 0.1 s moves at most 18.
        case SyncInterpolation::MoveTowards: return Towards(current, received, settings.moveTowardsSpeed * deltaTime);
        case SyncInterpolation::Lerp: return Lerp(current, received, settings.lerpSpeed * deltaTime);
    }
    return received;
}

// The members are defined in this file alone, so a further value type needs a line here to link.
template class ValueSync<Quat>;
template class ValueSync<Vec3>;

}  // namespace fw::online
