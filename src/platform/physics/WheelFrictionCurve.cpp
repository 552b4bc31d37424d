#include "platform/physics/WheelFrictionCurve.h"

#include <cmath>

namespace taiga {

// The friction curve of the wheel collider (shared/SEMANTICS.md, Wheels). The cubic below the extremum
// starts with slope extremumValue / extremumSlip and meets the peak with a zero tangent; the smooth step
// between the two points has zero tangents at both ends.
float WheelFrictionCurve::Evaluate(float slip) const {
  const float s = std::fabs(slip);
  if (s < extremumSlip) {
    const float a = s / extremumSlip;
    return extremumValue * (a + a * a - a * a * a);
  }
  if (s < asymptoteSlip) {
    const float a = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    return extremumValue + (asymptoteValue - extremumValue) * (3 * a * a - 2 * a * a * a);
  }
  return asymptoteValue;
}

void WheelFrictionCurve::Reflect(TypeBuilder<WheelFrictionCurve>& t) {
  TAIGA_FIELDS(t, WheelFrictionCurve, extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness);
}

}  // namespace taiga
