#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Sandbox scene: turns its object about an axis every frame and pulses its scale from a timed routine
/// started by name.
class SandboxSpinner : public Component {
  TAIGA_COMPONENT(SandboxSpinner)
 public:
  float degreesPerSecond = 45;  ///< turn rate
  Vector3 axis{0, 1, 0};
  float pulsePeriod = 0.5f;  ///< seconds between pulses
  int pulses = 0;            ///< pulses so far

  static void Reflect(TypeBuilder<SandboxSpinner>& t);
  void OnFirstFrame() override;
  void OnFrame() override;
  Routine Pulse();
};

}  // namespace taiga
