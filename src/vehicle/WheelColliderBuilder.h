#pragma once

namespace taiga {

class VdxCarControllerV2;
class Transform;

/// Content set-up of a truck: builds "Wheel Colliders" with one wheel collider per wheel model (FL, FR,
/// RL, RR) sized from the model and tuned with the stock suspension and tyre curves.
class WheelColliderBuilder {
 public:
  /// Does nothing without FrontLeftWheelTransform. Resets the truck's rotation to identity.
  static void Build(VdxCarControllerV2& car);
  /// Half the height of the world bounds of the model's mesh (its own, or the first one below it), metres;
  /// 0 without a mesh.
  static float RendererHalfHeight(const Transform& model);
};

}  // namespace taiga
