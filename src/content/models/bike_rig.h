#pragma once

#include "engine/render/mesh_builder.h"

namespace fw {
class Node;
}

namespace fw::content {

/// A point in the bike's middle plane, `forward` of its origin and `up` from the ground.
constexpr Vec3 At(float forward, float up) {
    return {0, up, forward};
}
constexpr Vec3 Aside(float x) {
    return {x, 0, 0};
}

inline constexpr Color kRubber = Color::Hex(0x2A2C33);
inline constexpr Color kCarbon = Color::Hex(0x3C404B);
inline constexpr Color kChrome = Color::Hex(0xD5DBE3);

/// Where a bike's parts meet, in metres. The defaults suit the riders.
struct BikeGeometry {
    float wheelRadius = 0.48f;
    float wheelbase = 1.58f;
    float headAngle = 70;      // degrees of the steering axis from level
    float forkLength = 0.60f;  // from the front axle to the crown
    float headLength = 0.17f;
    Vec3 bottomBracket = At(-0.14f, 0.44f);
    Vec3 saddle = At(-0.34f, 1.15f);
    Vec3 grip{0.34f, 1.35f, 0.40f};  // the right one
};

struct WheelStyle {
    float tyreWidth = 0.1f;
    float rimDepth = 0.04f;
    int spokes = 8;
    float spokeWidth = 0.018f;
    int knobs = 0;
    Color tyre = kRubber;
    Color rim = kChrome;
    Color spoke = kChrome;
};

/// Collects a bike's shapes, all in the bike's own space with +z forward, and hangs them on the nodes that Bike looks
/// for. The methods add the parts that most bikes share.
class BikeRig {
public:
    BikeRig(const BikeGeometry& geometry, Color paint);

    const BikeGeometry geometry;
    const Color paint;
    const Vec3 steeringUp;
    const Vec3 rearAxle, frontAxle, bracket, crown, headTop;

    MeshBuilder frame;
    MeshBuilder swingArm;               // swings with the rear wheel
    MeshBuilder steering;               // turns with the handlebar
    MeshBuilder sliders;                // slides with the front wheel
    MeshBuilder glow;                   // unlit, on the frame
    MeshBuilder haze;                   // unlit and see-through, on the frame
    MeshBuilder frontWheel, rearWheel;  // around their own hubs
    bool showsWheels = true;

    /// A point of the seat tube: 0 at the bottom bracket, 1 at the saddle.
    Vec3 OnSeatTube(float share) const { return Lerp(bracket, geometry.saddle, share); }
    /// A point of the steering axis, that many metres above the front axle.
    Vec3 OnFork(float metres) const { return frontAxle + steeringUp * metres; }

    void Wheels(const WheelStyle& style);
    /// Head tube, seat tube and down tube, and a top tube that ends at `seatShare` of the seat tube.
    void MainTriangle(float tubeRadius, float seatShare);
    /// Chain stays and seat stays on both sides of the rear wheel.
    void Stays(MeshBuilder& part, float radius, Vec3 upperEnd);
    void RigidFork(float radius);
    void SprungFork(float radius, Color lowers, float stanchionTop);
    /// The right half runs from the stem through `bends` to the grip.
    void Handlebar(std::vector<Vec3> bends, Color color, Color grips);
    void Saddle(float width, Color color);
    /// A mudguard around an axle, between angles counted from forward over the top.
    void Fender(MeshBuilder& part, Vec3 axle, float fromAngle, float toAngle, Color color);
    void Shock(Vec3 from, Vec3 to, float radius, Color coil);
    void NumberPlate(Vec3 center, Color color);
    void Chain();

    void Assemble(Node& model) const;

private:
    void AssembleSteering(Node& model) const;
    void AssembleCrank(Node& model) const;
    void AddWheel(Node& parent, const char* name, Vec3 axle, const MeshBuilder& wheel) const;

    float clearance = 0.1f;  // from the middle plane to the stays and fork legs
};

}  // namespace fw::content
