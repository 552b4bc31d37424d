#pragma once

#include <vector>

#include "platform/engine/Api.h"
#include "vehicle/VehiclePlatform.h"

namespace taiga {

class VdxCarControllerV2;

/// The trailer that rolls behind the player's truck on its own wheel colliders (its coupling to the truck
/// is content, a joint). On its first frame it finds the player's truck through the level controller and
/// sets the trailer body's centre of mass; every frame it keeps its wheel models on the ground and spinning,
/// unless the truck reports a sleeping body; every physics step it gives its wheels the truck's throttle as a
/// token motor torque so they roll freely. Field names are the contract with trailer content.
class VdxTruckTrailer : public Component {
  TAIGA_COMPONENT(VdxTruckTrailer)
 public:
  Ref<VdxCarControllerV2> carController;    ///< the player's truck controller (first frame)
  Ref<Transform> centerOfMass;              ///< marker object where the centre of mass goes (content)
  std::vector<Ref<Transform>> wheelTransforms;     ///< wheel models, parallel to wheelColliders
  std::vector<Ref<WheelCollider>> wheelColliders;  ///< the trailer's wheels
  std::vector<float> rotationValues;        ///< accumulated spin per wheel, degrees

  static void Reflect(TypeBuilder<VdxTruckTrailer>& t);
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  /// Places wheel model `model` at collider `wheel`'s ground (its contact of the last physics step when it
  /// has one, else the first ground under it, else hanging at full travel) and turns it by
  /// `rotation` degrees about its axle; returns the spin after this frame (rotation + rpm x 6 x `dt`).
  float AlignWheel(WheelCollider& wheel, Transform& model, float rotation, float dt) const;

 private:
  /// The first ground under the wheel along `down`: a solid collider that is not part of the trailer.
  bool FindGround(Vector3 origin, Vector3 down, float length, Vector3& point) const;
};

}  // namespace taiga
