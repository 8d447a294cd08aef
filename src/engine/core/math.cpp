#include "engine/core/math.h"

#include <limits>
#include <numbers>

namespace fw {
namespace {

constexpr float kTinyLength = 1e-5f;

/// A turn about the x, y or z axis.
Quat TurnAbout(int axis, float degrees) {
    constexpr Vec3 kAxes[] = {kRight, kUp, kForward};
    return glm::angleAxis(degrees * kDegToRad, kAxes[axis]);
}

template <class Vector>
Vector NormalizedOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vector{};
}

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <class Vector>
Vector StepTowards(Vector current, Vector target, float maxStep) {
    const float distance = glm::distance(current, target);
    if (distance == 0 || distance <= maxStep) return target;
    return current + (target - current) / distance * maxStep;
}

float WrapDegrees(double radians) {
    constexpr double kNoise = 1e-4;  // degrees: keeps a hair below zero from reading as 360
    const double degrees = radians * 180 / std::numbers::pi;
    return float(degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}
float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : int(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}
Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return Shortened(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return Shortened(v, maxLength);
}

float Angle(Vec3 a, Vec3 b) {
    if (a == Vec3{} || b == Vec3{}) return 0;
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat difference = Inverse(a) * b;
    const float sine = Length(Vec3{difference.x, difference.y, difference.z});
    return 2 * std::atan2(sine, std::abs(difference.w)) * kRadToDeg;
}

bool NearlyEqual(Vec3 a, Vec3 b) {
    return Distance(a, b) < kTinyLength;
}

Quat Euler(Vec3 angles) {
    return TurnAbout(1, angles.y) * TurnAbout(0, angles.x) * TurnAbout(2, angles.z);
}

EulerTurns::EulerTurns(Vec3 angles, glm::bvec3 turning) : turning(turning) {
    for (int axis = 0; axis < 3; ++axis) fixed[axis] = TurnAbout(axis, angles[axis]);
}

Quat EulerTurns::operator()(Vec3 angles) const {
    const auto turn = [&](int axis) { return turning[axis] ? TurnAbout(axis, angles[axis]) : fixed[axis]; };
    return turn(1) * turn(0) * turn(2);
}

Vec3 EulerAngles(Quat rotation) {
    constexpr double kStraightUp = 0.9999999;  // the sine of a pitch at which yaw and roll merge
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinPitch = -m[2][1];
    if (std::abs(sinPitch) > kStraightUp)
        return {sinPitch > 0 ? 90 : 270, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {WrapDegrees(std::asin(sinPitch)), WrapDegrees(std::atan2(m[2][0], m[2][2])),
            WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float angle, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat{} : glm::angleAxis(angle * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    if (right == Vec3{}) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(Cross(from, to));
    if (axis != Vec3{}) return AngleAxis(Angle(from, to), axis);
    if (Dot(from, to) >= 0) return {};
    return AngleAxis(180, Cross(from, std::abs(from.x) < 0.9f ? kRight : kForward));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Contains(Vec3 point) const {
    return glm::clamp(point, min, max) == point && !IsEmpty();
}

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    if (IsEmpty()) return {};
    const Vec3 center(transform * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
    return {center - reach, center + reach};
}

}  // namespace fw
