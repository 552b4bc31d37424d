#pragma once

#include <string>

namespace taiga {

/// Definition of a named virtual axis or button (one entry of content/input.json).
struct InputAxisDefinition {
  std::string name;
  std::string positiveKey;     ///< SDL key name
  std::string negativeKey;
  std::string altPositiveKey;
  std::string altNegativeKey;
  std::string gamepadAxis;     ///< "leftx", "lefty", "rightx", "righty", "triggerleft", "triggerright"
  bool invertGamepadAxis = false;
  std::string gamepadButton;   ///< "a", "b", "x", "y", "leftshoulder", ...; held, it drives the axis to +1
  std::string gamepadNegativeButton;  ///< held, drives the axis to -1
  std::string gamepadNegativeAxis;    ///< a trigger or stick whose value counts against `gamepadAxis`
  std::string pointerAxis;     ///< "x" or "y": pointer motion (the "Mouse X" axes)
  float gravity = 3;           ///< units per second back to 0 when released
  float sensitivity = 3;       ///< units per second towards the target
  float dead = 0.001f;         ///< stick values below this read 0
  bool snap = true;            ///< jump to 0 when the opposite direction is pressed
};

/// Smoothing of a key-driven axis, as a frame step: target is -1, 0 or 1.
float StepAxis(const InputAxisDefinition& def, float current, float target, float dt);

}  // namespace taiga
