#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// What the level's trigger components need from the physics layer: who entered, and the target zone's
/// sphere. Keeps the mission code free of collider details.
class TriggerContact {
 public:
  /// True when the collider (or, with `useObject`, its scene object) is tagged "Player". The two read
  /// the same tag; both forms exist because content components differ in which one they test.
  static bool IsPlayer(Collider& other, bool useObject = false);
  /// Enables or disables the sphere trigger on `object`.
  static void SetSphereEnabled(SceneObject& object, bool enabled);
  /// Sets the radius of the sphere trigger on `object`, m.
  static void SetSphereRadius(SceneObject& object, float radius);
  /// Radius of the sphere trigger on `object` (0 without one), m.
  static float SphereRadius(SceneObject& object);
  /// Whether the sphere trigger on `object` is enabled.
  static bool SphereEnabled(SceneObject& object);
};

}  // namespace taiga
