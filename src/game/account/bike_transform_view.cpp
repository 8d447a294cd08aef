/*
 * Shows a networked object smoothly between the position, rotation and scale updates it receives.
 * OnSerialize writes the local transform on the sending side and reads it on the others, where
 * OnUpdate moves the node a step towards the received state each frame. The position control keeps
 * a short history of received positions, from which it estimates speed and extrapolates. Both ends
 * must use the same synchronisation settings, because these decide which values are in the stream.
 */
#include "game/account/bike_transform_view.h"

#include "engine/render/debug_lines.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"

namespace fw {
namespace {

using PositionControl = BikePhotonTransformViewPositionControl;

const online::Realtime& Realtime() {
    return Service<online::Realtime>();
}

}  // namespace

// Has an effect on others only if the settings send movement, and must be called before the next
// write. On a receiver the next update overwrites both values.
void PositionControl::SetSynchronizedValues(Vec3 speed, float turnSpeed) {
    m_SynchronizedSpeed = speed;
    m_SynchronizedTurnSpeed = turnSpeed;
}

void PositionControl::OnSerialize(Vec3 currentPosition, online::StateStream& stream) {
    if (!settings.synchronizeEnabled) return;
    if (stream.IsWriting())
        SerializeData(currentPosition, stream);
    else
        DeserializeData(stream);
    m_LastSerializeTime = Realtime().Time();
    // Lets the Disabled interpolation mode take over the target once more.
    m_UpdatedPositionAfterOnSerialize = false;
}

void PositionControl::SerializeData(Vec3 currentPosition, online::StateStream& stream) {
    stream.Write(currentPosition);
    m_NetworkPosition = currentPosition;
    if (!settings.SendsMovement()) return;
    stream.Write(m_SynchronizedSpeed);
    stream.Write(m_SynchronizedTurnSpeed);
}

// Reads must match the order and the condition in SerializeData.
void PositionControl::DeserializeData(online::StateStream& stream) {
    const Vec3 received = stream.ReadVec3();
    if (settings.SendsMovement()) {
        m_SynchronizedSpeed = stream.ReadVec3();
        m_SynchronizedTurnSpeed = stream.ReadFloat();
    }

    // The history holds the positions before the current one; the first update stores itself, as
    // there is no earlier one. With two stored positions, receiving 10, 12 and 14 leaves 10 and 12
    // in the history and 14 as the current position. A setting of zero or less keeps the history
    // empty.
    m_OldNetworkPositions.push_back(m_OldNetworkPositions.empty() ? received : m_NetworkPosition);
    m_NetworkPosition = received;
    while (std::ssize(m_OldNetworkPositions) > std::max(settings.storedPositions, 0)) m_OldNetworkPositions.pop_front();
    canTeleportIfRequired = true;
}

Vec3 PositionControl::GetOldestStoredNetworkPosition() const {
    // With an empty history the travel distance becomes zero.
    return m_OldNetworkPositions.empty() ? m_NetworkPosition : m_OldNetworkPositions.front();
}

Vec3 PositionControl::GetExtrapolatedPositionOffset() const {
    float elapsed = float(Realtime().Time() - m_LastSerializeTime);
    // The ping is in milliseconds: 0.1 s since the last update and a ping of 80 give 0.18 s.
    if (settings.includePingTime) elapsed += float(Realtime().PingMilliseconds()) / 1000;

    const Vec3 travel = m_NetworkPosition - GetOldestStoredNetworkPosition();
    using enum PositionSyncSettings::Extrapolation;
    switch (settings.extrapolation) {
        case Disabled: break;
        case SynchronizeValues: return Euler(0, m_SynchronizedTurnSpeed * elapsed, 0) * (m_SynchronizedSpeed * elapsed);
        case EstimateSpeedAndTurn: return travel * float(Realtime().UpdatesPerSecond()) * elapsed;
        case FixedSpeed: return Normalized(travel) * settings.extrapolationSpeed * elapsed;
    }
    return {};
}

Vec3 PositionControl::UpdatePosition(Vec3 currentPosition) {
    const Vec3 position = Interpolate(currentPosition, m_NetworkPosition + GetExtrapolatedPositionOffset());
    // The flag is consumed by the first frame after an update, so a jump can happen at most once
    // per update. It needs a distance strictly greater than teleportDistance.
    const bool mayTeleport = settings.teleportEnabled && std::exchange(canTeleportIfRequired, false);
    return mayTeleport && Distance(position, m_NetworkPosition) > settings.teleportDistance ? m_NetworkPosition
                                                                                            : position;
}

Vec3 PositionControl::Interpolate(Vec3 position, Vec3 target) {
    const auto moveAt = [&](float speed) { return MoveTowards(position, target, Time::Delta() * speed); };
    using Mode = PositionSyncSettings::Interpolation;
    switch (settings.interpolation) {
        // Jumps to the target on the first frame after an update and then holds the position until
        // the next one.
        case Mode::Disabled: return std::exchange(m_UpdatedPositionAfterOnSerialize, true) ? position : target;
        case Mode::FixedSpeed: return moveAt(settings.moveTowardsSpeed);
        case Mode::EstimatedSpeed:
            if (m_OldNetworkPositions.empty()) break;
            // Average distance per update times updates per second. In the example of 10, 12 and
            // 14, the distance 4 over two steps is 2 per update, or 20 units per second at ten
            // updates per second.
            return moveAt(Distance(m_NetworkPosition, GetOldestStoredNetworkPosition()) /
                          float(m_OldNetworkPositions.size()) * float(Realtime().UpdatesPerSecond()));
        case Mode::SynchronizeValues:
            // At speed zero a step would never reach the target, so it is taken over directly.
            return m_SynchronizedSpeed == Vec3{} ? target : moveAt(Length(m_SynchronizedSpeed));
        case Mode::Lerp: return Lerp(position, target, Time::Delta() * settings.lerpSpeed);
    }
    return position;
}

void BikePhotonTransformView::OnCreate() {
    rotationSync = online::RotationSync(rotation);
    scaleSync = online::ScaleSync(scale);
    view = GetNode().Get<online::NetworkView>();
    if (view) view->onSerialize.Add(this, &BikePhotonTransformView::OnSerialize);
}

void BikePhotonTransformView::OnUpdate() {
    // The owner's node is the source of the data and is not moved here. Before the first update
    // there is nothing to move towards.
    if (!m_ReceivedNetworkUpdate || !view || view->IsMine() || !Realtime().IsConnected()) return;
    Node& node = GetNode();
    if (position.synchronizeEnabled) node.SetLocalPosition(m_PositionControl.UpdatePosition(node.LocalPosition()));
    if (rotation.synchronizeEnabled) node.SetLocalRotation(rotationSync.Step(node.LocalRotation(), Time::Delta()));
    if (scale.synchronizeEnabled) node.SetLocalScale(scaleSync.Step(node.LocalScale(), Time::Delta()));
}

void BikePhotonTransformView::OnSerialize(online::StateStream& stream) {
    // Position, rotation and scale share one stream, so this order is part of its format.
    m_PositionControl.OnSerialize(GetNode().LocalPosition(), stream);
    rotationSync.Serialize(GetNode().LocalRotation(), stream);
    scaleSync.Serialize(GetNode().LocalScale(), stream);
    if (stream.IsWriting()) return;

    if (position.drawErrorLines) DrawErrorLines();
    m_ReceivedNetworkUpdate = true;
    // The first update is applied at once, so that the object does not glide in from where it was
    // created. The error lines above are drawn before this and still show the gap.
    if (std::exchange(m_firstTake, false)) SnapToReceived();
}

void BikePhotonTransformView::SnapToReceived() {
    if (position.synchronizeEnabled) GetNode().SetLocalPosition(m_PositionControl.GetNetworkPosition());
    if (rotation.synchronizeEnabled) GetNode().SetLocalRotation(rotationSync.Received());
    if (scale.synchronizeEnabled) GetNode().SetLocalScale(scaleSync.Received());
}

void BikePhotonTransformView::DrawErrorLines() const {
    constexpr float kSeconds = 2;
    constexpr Color kReceivedColor{1, 0, 0, 1};
    constexpr Color kShownColor{0, 1, 0, 1};
    const Node* parent = GetNode().Parent();
    const Vec3 received = m_PositionControl.GetNetworkPosition() + (parent ? parent->Position() : Vec3{});
    const Vec3 shown = GetNode().Position();
    DrawDebugLine(received, shown, kReceivedColor, kSeconds);
    DrawDebugLine(shown, shown + kUp, kShownColor, kSeconds);
    DrawDebugLine(received, received + kUp, kReceivedColor, kSeconds);
}

}  // namespace fw
