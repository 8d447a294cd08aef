#pragma once

#include "engine/core/math.h"

/// The arithmetic that the game's constants are tuned against. Angles are in degrees.
namespace fw::GameEngineMath {

/// Maps linearly. The source bounds must differ.
constexpr float ScaleValueWithSource(float sourceVal, float sourceMin, float sourceMax, float outputMin,
                                     float outputMax) {
    return (sourceVal - sourceMin) * ((outputMax - outputMin) / (sourceMax - sourceMin)) + outputMin;
}

constexpr float ScaleValueWithSourceClamped(float sourceVal, float sourceMin, float sourceMax, float outputMin,
                                            float outputMax) {
    return ScaleValueWithSource(Clamp(sourceVal, sourceMin, sourceMax), sourceMin, sourceMax, outputMin, outputMax);
}

/// Maps sourceMin to outputMax, which comes first, and sourceMax to outputMin.
constexpr float ScaleValueInvertedWithSource(float sourceVal, float sourceMin, float sourceMax, float outputMax,
                                             float outputMin) {
    return outputMax - (sourceVal - sourceMin) * ((outputMax - outputMin) / (sourceMax - sourceMin));
}

constexpr float ScaleValueInvertedWithSourceClamped(float sourceVal, float sourceMin, float sourceMax, float outputMax,
                                                    float outputMin) {
    return ScaleValueInvertedWithSource(Clamp(sourceVal, sourceMin, sourceMax), sourceMin, sourceMax, outputMax,
                                        outputMin);
}

/// Draws from GameRandom(). The chance is in percent.
bool GetRandomBool(int chance = 50);

/// From +x towards +y, in (-180, 180].
float ToAngleD(Vec2 v);
float AngleFromToD(Vec2 from, Vec2 to);
float VectorToAngle(Vec2 v, bool radians);
Vec2 AngleDToVector(float angle);
/// From +y towards +x.
float DeprecatedToAngleD(Vec2 v);
float DeprecatedAngleFromToD(Vec2 from, Vec2 to);
/// From -y towards +x, in 0..360.
float DeprecatedAngle(Vec2 from, Vec2 to);
/// Unsigned, for angles in (-180, 180]. It wraps only between angles of opposite sign.
float GetAngleDifferenceBetweenDAngles(float angleA, float angleB);

/// With y up, (rc.x, rc.y) is the corner that the name says. Edges count as inside.
bool DoesLeftTopRectContainPoint(Rect rc, Vec2 pt, float tolerance = 0);
bool DoesLeftBottomRectContainPoint(Rect rc, Vec2 pt);
float DistancePointToRectangle(Vec2 point, Rect rect);

}  // namespace fw::GameEngineMath
