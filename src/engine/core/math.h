#pragma once

// The world is left-handed: x right, y up, z away from the camera. Angles are in degrees.

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // default-constructed as the identity
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Unlike std::clamp this is defined for an empty range: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Every Lerp clamps its factor to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Normalised, along the shorter arc.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Where `value` lies between the bounds, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);

/// Steps towards the target without passing it.
float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// Wraps into 0..length, also from below zero.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The remainder in 0..divisor-1, also of a negative value.
constexpr int Modulo(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}

/// Conversions that saturate, and take a NaN as 0. RoundToInt rounds halves to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The shortest signed turn, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
/// The unsigned angle between two directions, 0..180.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// Compares with a tolerance of 0.01 mm.
bool NearlyEqual(Vec3 a, Vec3 b);

/// Turns about z, then x, then y.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// Euler(angles) for angles that change about some axes only: the turns about the others are made once, and each
/// result is Euler's own.
class EulerTurns {
public:
    EulerTurns() = default;
    EulerTurns(Vec3 angles, glm::bvec3 turning);

    glm::bvec3 Turning() const { return turning; }
    Quat operator()(Vec3 angles) const;

private:
    std::array<Quat, 3> fixed;
    glm::bvec3 turning{true};
};
/// Each angle in 0..360, with x within 90 of zero.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// The rotation whose +z is `forward`; the identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat RotateTowards(Quat from, Quat to, float maxAngle);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});

/// An axis-aligned rectangle, from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it includes a point.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const;
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one after the transform.
    Bounds Transformed(const Mat4& transform) const;
};

}  // namespace fw
