#pragma once

// Conversions between the game's math types and Bullet's. Internal to platform/physics. Both use the
// same component order and the Hamilton product with q v q*, so values pass straight through.
#include <btBulletDynamicsCommon.h>

#include "platform/math/Quaternion.h"

namespace taiga {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace taiga
