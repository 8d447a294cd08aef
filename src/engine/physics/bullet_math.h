/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's. btQuaternion
 * takes its parts as x, y, z, w, while Quat is built with w first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace fw {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace fw
