#include "platform/input/InputAxis.h"

#include "platform/math/Mathf.h"

namespace taiga {

// Towards the target at `sensitivity` per second; back to 0 at `gravity` per second when released;
// with snap a reversal starts from 0.
float StepAxis(const InputAxisDefinition& def, float current, float target, float dt) {
  if (def.snap && target != 0.0f && current != 0.0f && Mathf::Sign(target) != Mathf::Sign(current)) current = 0.0f;
  if (target != 0.0f) return Mathf::MoveTowards(current, target, def.sensitivity * dt);
  return Mathf::MoveTowards(current, 0.0f, def.gravity * dt);
}

}  // namespace taiga
