#pragma once

#include <vector>

#include "platform/engine/Reflection.h"
#include "platform/math/Vector2.h"

namespace taiga {

/// A gear's torque curve: wheel speed (the gearbox's km/h scale, `wheelRPMToSpeed`) -> torque factor.
/// Content lists the keys as [speed, factor] pairs in increasing speed; between keys the factor is
/// interpolated linearly, before the first and after the last key it holds their factor.
struct TorqueCurve {
  TAIGA_RECORD(TorqueCurve)
  std::vector<Vector2> keys;  ///< (wheel speed km/h, factor 0..~1.5), speed strictly increasing

  /// The factor at `speed`; 0 for a curve without keys.
  float Evaluate(float speed) const;

  static void Reflect(TypeBuilder<TorqueCurve>& t);
};

}  // namespace taiga
