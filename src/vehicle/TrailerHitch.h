#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class ConfigurableJoint;

/// The coupling of a trailer to its truck: the hitch joint on the same object limits the trailer's pitch
/// and roll against the truck (content limits on the joint); when a drop or a roll forces the trailer past
/// them by `breakMargin`, or turns it over against the truck, the hitch lets go (the joint is switched off)
/// instead of pinning the truck. Content fields: as declared below.
class TrailerHitch : public Component {
  TAIGA_COMPONENT(TrailerHitch)
 public:
  float maxPitch = 35;     ///< degrees of pitch against the truck the hitch takes before it strains
  float maxRoll = 30;      ///< degrees of roll against the truck
  float breakMargin = 15;  ///< degrees past either limit at which the hitch lets go
  bool coupled = true;     ///< state: false once the hitch let go

  static void Reflect(TypeBuilder<TrailerHitch>& t);
  void OnPhysicsStep() override;

  /// Pitch and roll (degrees) of a trailer with axes `trailerForward`, `trailerRight` against a truck
  /// whose up is `truckUp`.
  static void RelativeAngles(Vector3 truckUp, Vector3 trailerForward, Vector3 trailerRight, float& pitch, float& roll);
  /// Whether these angles (and whether the trailer is upside down against the truck) break the hitch.
  bool Breaks(float pitch, float roll, bool overturned) const;
};

}  // namespace taiga
