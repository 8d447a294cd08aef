#include "engine/physics/wheel_solver.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/simulation.h"
#include "engine/scene/node.h"

namespace fw {
namespace {

constexpr int kIterations = 6;
constexpr float kSkinMetres = 0.03f;
/// Ground steeper than this to the wheel's axis is a wall, which is the colliders' business.
constexpr float kLeastGroundCosine = 0.25f;
/// A wheel pressed past its stop comes back by this share a step, but never fast enough to throw the body.
constexpr float kRecoveryShare = 0.2f;
constexpr float kMaxRecoverySpeed = 1;  // m/s
constexpr float kDroopSpeed = 1.5f;     // m/s at which a wheel that has left the ground is seen to extend

/// One direction in which a wheel pushes its body, with the impulse given so far.
class Push {
public:
    Push(btRigidBody& body, Vec3 point, Vec3 direction)
        : body(&body),
          arm(ToBullet(point) - body.getCenterOfMassPosition()),
          direction(ToBullet(direction)),
          response(body.computeImpulseDenominator(ToBullet(point), this->direction)) {}

    float Impulse() const { return impulse; }
    float Speed() const { return body->getVelocityInLocalPoint(arm).dot(direction); }

    void SetImpulse(float total) {
        body->applyImpulse(direction * (total - impulse), arm);
        impulse = total;
    }
    void Reach(float speed, float least, float most) {
        SetImpulse(Clamp(impulse + (speed - Speed()) / response, least, most));
    }
    /// Solves impulse = preload - resistance × speed for the speed after the push, which is stable at any stiffness.
    void Spring(float preload, float resistance) {
        SetImpulse(std::max(0.0f, impulse + (preload - resistance * Speed() - impulse) / (1 + resistance * response)));
    }

private:
    btRigidBody* body;
    btVector3 arm;
    btVector3 direction;
    float response;  // m/s for each N·s
    float impulse = 0;
};

}  // namespace

/// A wheel on the ground, or about to reach it within the step.
struct WheelSolver::Footing {
    void Support(float seconds) {
        if (const float compression = wheel->suspensionDistance - wheel->extension;
            wheel->grounded && compression > 0) {
            const float rate = wheel->springForce / wheel->suspensionDistance;
            spring.Spring(rate * compression * seconds, (wheel->damper + rate * seconds) * seconds);
        }
        const float leastSpeed =
            gap >= 0 ? -gap / seconds : std::min(-gap * kRecoveryShare / seconds, kMaxRecoverySpeed);
        stop.Reach(leastSpeed, 0, INFINITY);
    }

    void Grip(float seconds) {
        const float load =
            std::max(spring.Impulse() + stop.Impulse(), wheel->grounded ? wheel->leastLoad * seconds : 0);
        const float along = wheel->forwardGrip * load, across = wheel->sideGrip * load;
        const float braking = std::min(wheel->brakeTorque / wheel->radius * seconds, along);
        motor.SetImpulse(Clamp(wheel->motorTorque / wheel->radius * seconds, -along, along));
        brake.Reach(0, -braking, braking);
        side.Reach(0, -across, across);
    }

    const WheelCollider* wheel;
    float gap;  // m left before the stop, along the ground's normal
    Push spring, stop, motor, brake, side;
};

WheelSolver::WheelSolver() = default;
WheelSolver::~WheelSolver() = default;

void WheelSolver::Add(WheelCollider& wheel) {
    mounts.push_back({&wheel, wheel.GetNode().GetInParents<RigidBody>()});
}

void WheelSolver::Remove(WheelCollider& wheel) {
    std::erase_if(mounts, [&](const Mount& mount) { return mount.wheel == &wheel; });
}

void WheelSolver::Solve(Simulation& simulation, float seconds) {
    footings.clear();
    for (const Mount& mount : mounts) FeelForGround(simulation, mount, seconds);
    for (int i = 0; i < kIterations; ++i)
        for (Footing& footing : footings) footing.Support(seconds);
    for (int i = 0; i < kIterations / 2; ++i)
        for (Footing& footing : footings) footing.Grip(seconds);
}

void WheelSolver::FeelForGround(Simulation& simulation, const Mount& mount, float seconds) {
    WheelCollider& wheel = *mount.wheel;
    wheel.grounded = false;
    BodyProxy* proxy = Simulation::DynamicProxy(mount.body);
    if (!proxy) return;

    btRigidBody& body = proxy->rigid;
    body.activate();
    const Quat rotation = proxy->body.GetNode().Rotation();
    const Vec3 top = wheel.GetNode().Position();
    const Vec3 down = rotation * -kUp;
    const float fallThisStep = std::max(0.0f, body.getLinearVelocity().dot(ToBullet(down)) * seconds);
    const float reach = wheel.suspensionDistance + kSkinMetres;
    const auto ground = simulation.CastFrom(*proxy, top, down, reach + wheel.radius + fallThisStep);

    const float cosine = ground ? -Dot(ground->normal, down) : 0;
    const float length = cosine < kLeastGroundCosine ? INFINITY : ground->distance - wheel.radius;
    wheel.grounded = length <= reach;
    wheel.extension = wheel.grounded ? Clamp(length, 0.0f, wheel.suspensionDistance)
                                     : MoveTowards(wheel.extension, wheel.suspensionDistance, kDroopSpeed * seconds);
    if (cosine < kLeastGroundCosine) return;

    const Vec3 normal = ground->normal;
    const Vec3 point = top + down * Dot(FromBullet(body.getCenterOfMassPosition()) - top, down);
    const Vec3 axle = rotation * AngleAxis(wheel.steerAngle, kUp) * kRight;
    const Vec3 forward = Normalized(Cross(axle, normal));
    const Push upwards(body, point, normal), forwards(body, point, forward);
    footings.push_back(
        {&wheel, length * cosine, upwards, upwards, forwards, forwards, Push(body, point, Cross(normal, forward))});
}

}  // namespace fw
