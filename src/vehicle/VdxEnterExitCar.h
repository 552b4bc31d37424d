#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// On an enterable vehicle (beside its VdxCarControllerV2): the walking character gets in with E (the
/// by-name message "Act" from VdxEnterExitPlayer) and is hidden inside; the chase camera, the dashboard,
/// the controls and the engine are handed to this vehicle. E again, after a one-second lock-out, sets the
/// character down at `getOutPosition` (a child 3 m to the vehicle's left unless content gives one).
class VdxEnterExitCar : public Component {
  TAIGA_COMPONENT(VdxEnterExitCar)
 public:
  Ref<SceneObject> getOutPosition;  ///< where the character is put on leaving

  static constexpr float kWaitTime = 1;  ///< s of lock-out after entering

  static void Reflect(TypeBuilder<VdxEnterExitCar>& t);
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  /// The walking character asks to get in.
  Routine Act(SceneObject* fpsplayer);

  bool opened() const { return opened_; }
  bool lockedOut() const { return temp_; }

 private:
  void GetIn();
  void GetOut();
  Routine DisableDashboard();
  void SetCameraOn(bool on);

  Ref<SceneObject> carCamera_;
  Ref<SceneObject> player_;
  Ref<SceneObject> dashboard_;
  bool opened_ = false;
  float waitTime_ = kWaitTime;
  bool temp_ = false;
};

}  // namespace taiga
