/*
 * Supplies random chances, conversions between vectors and angles, and tests of points against
 * rectangles. The angle functions build on ToAngleD; the Deprecated ones swap its axes and so
 * measure from another direction.
 */
#include "game/foundation/game_engine_math.h"

#include "engine/core/random.h"

namespace fw::GameEngineMath {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;

}  // namespace

bool GetRandomBool(int chance) {
    // The draw has 101 values, 0 to 100, so a chance of 0 never succeeds and 101 always does.
    return GameRandom().Int(0, 100) < chance;
}

float ToAngleD(Vec2 v) {
    return std::atan2(v.y, v.x) * kDegreesPerRadian;
}

float AngleFromToD(Vec2 from, Vec2 to) {
    return ToAngleD(to - from);
}

float VectorToAngle(Vec2 v, bool radians) {
    return radians ? std::atan2(v.y, v.x) : ToAngleD(v);
}

Vec2 AngleDToVector(float angle) {
    return {std::cos(angle * kRadiansPerDegree), std::sin(angle * kRadiansPerDegree)};
}

float DeprecatedToAngleD(Vec2 v) {
    return ToAngleD({v.y, v.x});
}

float DeprecatedAngleFromToD(Vec2 from, Vec2 to) {
    return DeprecatedToAngleD(to - from);
}

float DeprecatedAngle(Vec2 from, Vec2 to) {
    // Straight down gives 0, right 90, up 180 and left 270.
    return 180 - DeprecatedAngleFromToD(from, to);
}

float GetAngleDifferenceBetweenDAngles(float angleA, float angleB) {
    const auto [lower, higher] = std::minmax(angleA, angleB);
    const bool differInSign = lower < 0 && higher >= 0;
    // For 170 and -170 the direct way is 340 and the way round |360 - 170 - 170| = 20, so the
    // answer is 20.
    return differInSign ? std::min(higher - lower, std::abs(360 - higher + lower)) : higher - lower;
}

bool DoesLeftTopRectContainPoint(Rect rc, Vec2 pt, float tolerance) {
    // The rectangle hangs down from its corner: with y 10 and height 4 it covers y from 6 to 10.
    return pt.y <= rc.y + tolerance && pt.x >= rc.x - tolerance && pt.x <= rc.x + rc.width + tolerance &&
           pt.y >= rc.y - rc.height - tolerance;
}

bool DoesLeftBottomRectContainPoint(Rect rc, Vec2 pt) {
    return pt.y >= rc.y && pt.x >= rc.x && pt.x <= rc.x + rc.width && pt.y <= rc.y + rc.height;
}

float DistancePointToRectangle(Vec2 point, Rect rect) {
    // A point inside is its own nearest point, so its distance is 0.
    const Vec2 nearest{Clamp(point.x, rect.Min().x, rect.Max().x), Clamp(point.y, rect.Min().y, rect.Max().y)};
    return Distance(point, nearest);
}

}  // namespace fw::GameEngineMath
