#pragma once

#include "platform/engine/Api.h"

namespace taiga {

class HarvesterHandHandler;
class RigidBody;

/// The felling head's tilt: once a tree is cut, the head swings the trunk down level into its closed jaws
/// and holds it there, its middle at `seat` and its length along the seat's x axis, until the head lets
/// go. The swing takes `tiltSeconds`, also for a trunk gripped again after it was dropped. So a
/// felled trunk is carried lying, ready to be laid on a bed, instead of standing upright in the head.
class HarvesterHeadTilt : public Component {
  TAIGA_COMPONENT(HarvesterHeadTilt)
 public:
  Ref<HarvesterHandHandler> handler;  ///< the head whose held log is tilted
  Ref<Transform> seat;                ///< where the trunk's middle is held (between the closed jaws)
  float tiltSeconds = 1.2f;           ///< s the swing from upright to level takes

  static void Reflect(TypeBuilder<HarvesterHeadTilt>& t);
  void OnAfterFrame() override;
  /// 0 while nothing is seated, rising to 1 when the trunk lies level in the jaws.
  float tilt() const { return tilt_; }

 private:
  void Seat(RigidBody& log);
  Ref<RigidBody> held_;
  Vector3 fromPosition_;     ///< the trunk's pose on the seat when it was taken
  Quaternion fromRotation_;
  float tilt_ = 0;
};

}  // namespace taiga
