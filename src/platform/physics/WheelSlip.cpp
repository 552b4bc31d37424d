/*
 * Measures tyre slip along and across the wheel, with floored denominators so standstill does not
 * divide by zero.
 */
#include "platform/physics/WheelSlip.h"

#include <algorithm>
#include <cmath>

namespace taiga::WheelSlip {

float Forward(float wheelSurfaceSpeed, float longitudinalSpeed) {
  const float scale = std::max({std::fabs(longitudinalSpeed), std::fabs(wheelSurfaceSpeed), kForwardSlipSpeed});
  // Opposed speeds of 5 and -5 give 10 / 5 = 2, hence the clamp.
  return std::clamp((wheelSurfaceSpeed - longitudinalSpeed) / scale, -1.0f, 1.0f);
}

float Sideways(float lateralSpeed, float longitudinalSpeed) {
  return std::atan2(lateralSpeed, std::max(std::fabs(longitudinalSpeed), kSidewaysSlipSpeed));
}

}  // namespace taiga::WheelSlip
