/*
 * Scans sorted keys linearly for a torque factor, clamping at both ends.
 */
#include "vehicle/TorqueCurve.h"

#include "platform/math/Mathf.h"

namespace taiga {

void TorqueCurve::Reflect(TypeBuilder<TorqueCurve>& t) { TAIGA_FIELDS(t, TorqueCurve, keys); }

float TorqueCurve::Evaluate(float speed) const {
  if (keys.empty()) return 0.0f;
  if (speed <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Vector2& a = keys[i - 1];
    const Vector2& b = keys[i];
    // Keys (0, 1) and (40, 0.5) give 0.875 at speed 10, a quarter of the way.
    if (speed <= b.x) return Mathf::Lerp(a.y, b.y, Mathf::InverseLerp(a.x, b.x, speed));
  }
  return keys.back().y;
}

}  // namespace taiga
