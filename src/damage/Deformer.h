#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A pressing point on the player's vehicle (under a wheel, the axles): deformable ground within
/// `Spacing` of it is pressed in. It acts while enabled and `Transformed`: always with
/// `_ignoreTransformed`, else only in frames in which it moved, turned or changed scale.
class Deformer : public Component {
  TAIGA_COMPONENT(Deformer)
 public:
  float _spacing = 0;              ///< radius, m
  bool _ignoreTransformed = true;  ///< act whether or not it moved
  bool _transformed = false;       ///< the world pose changed since the previous frame

  static void Reflect(TypeBuilder<Deformer>& t);
  void OnFrame() override;

  virtual float Spacing() const { return _spacing; }
  virtual void SetSpacing(float spacing) { _spacing = spacing; }
  bool Transformed() const { return _transformed || _ignoreTransformed; }
  /// Enabled and transformed: it presses this frame.
  bool Acts() const { return isActiveAndEnabled() && Transformed(); }

 private:
  Vector3 _lastPosition, _lastScale;
  Quaternion _lastRotation{0, 0, 0, 0};
};

}  // namespace taiga
