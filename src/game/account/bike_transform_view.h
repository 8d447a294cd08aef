#pragma once

#include <deque>

#include "online/network_view.h"
#include "online/transform_sync.h"

namespace fw {

struct PositionSyncSettings {
    enum class Interpolation { Disabled, FixedSpeed, EstimatedSpeed, SynchronizeValues, Lerp };
    enum class Extrapolation { Disabled, SynchronizeValues, EstimateSpeedAndTurn, FixedSpeed };

    bool synchronizeEnabled = false;
    bool teleportEnabled = true;
    float teleportDistance = 3;  // m
    Interpolation interpolation = Interpolation::EstimatedSpeed;
    float moveTowardsSpeed = 1;  // m/s
    float lerpSpeed = 1;         // share of the gap per second
    Extrapolation extrapolation = Extrapolation::Disabled;
    float extrapolationSpeed = 1;  // m/s
    bool includePingTime = true;
    int storedPositions = 1;
    bool drawErrorLines = false;

    bool SendsMovement() const {
        return interpolation == Interpolation::SynchronizeValues || extrapolation == Extrapolation::SynchronizeValues;
    }
};

/// Carries a position from its owner to its copies, and moves a copy smoothly between the updates.
class BikePhotonTransformViewPositionControl {
public:
    explicit BikePhotonTransformViewPositionControl(const PositionSyncSettings& settings) : settings(settings) {}

    /// The owner's movement: m/s, and degrees per second about the vertical.
    void SetSynchronizedValues(Vec3 speed, float turnSpeed);
    void OnSerialize(Vec3 currentPosition, online::StateStream& stream);
    /// Where a copy that is at `currentPosition` goes in this frame.
    Vec3 UpdatePosition(Vec3 currentPosition);

    Vec3 GetNetworkPosition() const { return m_NetworkPosition; }
    Vec3 GetOldestStoredNetworkPosition() const;
    Vec3 GetExtrapolatedPositionOffset() const;

private:
    void SerializeData(Vec3 currentPosition, online::StateStream& stream);
    void DeserializeData(online::StateStream& stream);
    Vec3 Interpolate(Vec3 position, Vec3 target);

    const PositionSyncSettings& settings;
    Vec3 m_NetworkPosition;
    std::deque<Vec3> m_OldNetworkPositions;  // oldest first
    Vec3 m_SynchronizedSpeed;
    float m_SynchronizedTurnSpeed = 0;
    double m_LastSerializeTime = 0;  // on the service's clock
    bool m_UpdatedPositionAfterOnSerialize = true;
    bool canTeleportIfRequired = false;
};

/// Keeps the copies of a bike on other devices in step with its owner's. It works with the NetworkView on its node.
class BikePhotonTransformView : public Component {
public:
    PositionSyncSettings position;
    online::SyncSettings rotation;  // these two are read at creation
    online::SyncSettings scale;

    void SetSynchronizedValues(Vec3 speed, float turnSpeed) {
        m_PositionControl.SetSynchronizedValues(speed, turnSpeed);
    }
    void OnSerialize(online::StateStream& stream);

private:
    void OnCreate() override;
    void OnEnable() override { m_firstTake = true; }
    void OnUpdate() override;
    void SnapToReceived();
    void DrawErrorLines() const;

    BikePhotonTransformViewPositionControl m_PositionControl{position};
    online::RotationSync rotationSync{rotation};
    online::ScaleSync scaleSync{scale};
    Handle<online::NetworkView> view;
    bool m_ReceivedNetworkUpdate = false;
    bool m_firstTake = false;
};

}  // namespace fw
