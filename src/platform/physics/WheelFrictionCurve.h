#pragma once

#include "platform/engine/Reflection.h"

namespace taiga {

/// A tyre friction curve (forward or sideways): slip -> friction coefficient. Content and the vehicle logic
/// set these values; the names are fixed by the game's data.
struct WheelFrictionCurve {
  TAIGA_RECORD(WheelFrictionCurve)
  float extremumSlip = 0.4f;     ///< slip of the peak (forward: ratio, sideways: radians)
  float extremumValue = 1.0f;    ///< friction coefficient at the peak
  float asymptoteSlip = 0.8f;    ///< slip from which the value stays at the asymptote
  float asymptoteValue = 0.5f;   ///< friction coefficient when sliding
  float stiffness = 1.0f;        ///< multiplier of the whole curve; 0 removes all grip

  /// Curve value (friction coefficient, without stiffness) for a slip of either sign.
  /// Below the extremum a = s / extremumSlip, F = extremumValue (a + a^2 - a^3); between extremum and
  /// asymptote a smooth step from extremumValue to asymptoteValue; beyond, asymptoteValue.
  float Evaluate(float slip) const;

  static void Reflect(TypeBuilder<WheelFrictionCurve>& t);
};

}  // namespace taiga
