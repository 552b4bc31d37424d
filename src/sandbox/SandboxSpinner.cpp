/*
 * Turns the object by a step scaled to the frame time, while a routine started on the first frame
 * switches its scale.
 */
#include "sandbox/SandboxSpinner.h"

namespace taiga {

TAIGA_REGISTER(SandboxSpinner)

void SandboxSpinner::Reflect(TypeBuilder<SandboxSpinner>& t) {
  TAIGA_FIELDS(t, SandboxSpinner, degreesPerSecond, axis, pulsePeriod)
      .Method("Pulse", &SandboxSpinner::Pulse);
}

void SandboxSpinner::OnFirstFrame() { StartRoutine("Pulse"); }

void SandboxSpinner::OnFrame() {
  transform().SetLocalRotation(transform().localRotation() *
                               Quaternion::AngleAxis(degreesPerSecond * Time::deltaTime(), axis));
}

Routine SandboxSpinner::Pulse() {
  for (;;) {
    co_await Wait::Seconds(pulsePeriod);
    ++pulses;
    // Odd pulses set 1.1 and even ones 1.0, as absolute values, so no error builds up.
    float s = pulses % 2 ? 1.1f : 1.0f;
    transform().SetLocalScale({s, s, s});
  }
}

}  // namespace taiga
