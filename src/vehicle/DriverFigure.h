#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class Animator;
class VdxCarControllerV2;

/// The driver in the cab, built at the first frame from low-poly parts (head with a knitted cap, jacket,
/// arms, gloves, seated legs) and posed every frame: both hands hold the rim of the truck's steering
/// wheel at ten to two and turn with it (two-bone arms), the head turns over the right shoulder while reversing, the right hand drops to the gear lever while
/// a gear changes, and the body braces back after a knock. The poses come from the animator parameters
/// VdxCharacterController sets on the truck ("Reversing", "ShiftingGear", "Danger") when there is one.
/// Seen from inside the head (the cockpit camera) only the arms are drawn. Sits on a child object of
/// the truck; a truck without a steering wheel gets no figure.
class DriverFigure : public Component {
  TAIGA_COMPONENT(DriverFigure)
 public:
  Color jacket{0.2f, 0.3f, 0.36f, 1};
  Color skin{0.86f, 0.67f, 0.53f, 1};
  Color cap{0.62f, 0.2f, 0.14f, 1};
  Color trousers{0.24f, 0.24f, 0.2f, 1};
  Color gloves{0.3f, 0.22f, 0.15f, 1};
  float rimRadius = 0.18f;  ///< metres, where the hands hold the wheel

  static void Reflect(TypeBuilder<DriverFigure>& t);
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Elbow of a two-bone arm from shoulder to hand with bones `upper` and `lower` long, bent towards
  /// `pole`; a hand out of reach is pulled in along the line to the shoulder.
  static Vector3 Elbow(Vector3 shoulder, Vector3& hand, float upper, float lower, Vector3 pole);

  bool built() const { return built_; }

 private:
  struct Parts;
  void Build();
  void Pose(float dt);

  Ref<VdxCarControllerV2> car_;
  Ref<Animator> animator_;
  std::shared_ptr<Parts> parts_;
  Vector3 head_;        ///< truck space, seated pose
  float lookBack_ = 0;  ///< 0..1, head turned over the shoulder
  float shift_ = 0;     ///< 0..1, right hand at the lever
  float brace_ = 0;     ///< 0..1, leaning back after a knock
  bool built_ = false;
};

}  // namespace taiga
