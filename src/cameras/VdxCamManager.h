#pragma once

#include <vector>

#include "cameras/CamSwitch.h"
#include "platform/engine/Api.h"

namespace taiga {

class VdxCarCamera;
class VdxCameraOrbit;
class VdxCockpitCamera;
class VdxWheelCamera;

/// The camera manager on the main camera: steps through ten numbered modes (0 chase, 1 orbit, 2 cockpit,
/// 3 wheel, 4 fourth view, 5 and 6 nothing, 7 cabin, 8 up view, 9 wheel view), skipping modes switched off
/// in `enabledCams` or not available for the followed vehicle. The "Camera" button (key C unless rebound) and the camera button step it.
class VdxCamManager : public Component {
  TAIGA_COMPONENT(VdxCamManager)
 public:
  static constexpr int kModeCount = 10;

  Ref<VdxCarCamera> carCamera;      ///< the chase camera on this object (first frame)
  Ref<VdxCameraOrbit> orbitScript;  ///< the orbit camera on this object, added when missing
  Ref<VdxCockpitCamera> cockpitCamera;  ///< the followed vehicle's cockpit mount
  Ref<VdxWheelCamera> wheelCamera;      ///< the followed vehicle's wheel mount
  std::vector<Ref<Transform>> WheelCamTransform;   ///< per truck (CarType index)
  std::vector<Ref<Transform>> CabinaCamTransform;  ///< per truck (CarType index)
  std::vector<Ref<Transform>> Targets;             ///< not used by the logic
  Ref<Transform> currentUpCamTransform;      ///< must be set for mode 8
  Ref<Transform> currentWheelCamTransform;   ///< WheelCamTransform[currentCar]; must be set for mode 9
  Ref<Transform> currentCabinaCamTransform;  ///< CabinaCamTransform[currentCar]
  Ref<Transform> currentFourthCamTransform;  ///< must be set for mode 4
  bool useOrbitCamera = false;
  bool useFixedCamera = false;
  float dist = 10;    ///< m, chase distance from the vehicle's configuration
  float height = 5;   ///< m, chase height from the vehicle's configuration
  int cameraChangeCount = 0;   ///< current mode 0..9; 9 or more steps to 0
  Ref<Transform> target;       ///< the followed vehicle
  std::vector<CamSwitch> enabledCams;  ///< per mode; empty: all on

  static void Reflect(TypeBuilder<VdxCamManager>& t);
  void OnFirstFrame() override;
  void OnFrame() override;
  /// Steps to the next available mode and applies it; nothing without a followed vehicle.
  void ChangeCamera();
  /// The first switched-on available mode from 0 (normally the chase view).
  void DefaultCamera();

  /// The mode after `mode`: 0 from 9 or more, else mode + 1.
  static int NextMode(int mode) { return mode >= kModeCount - 1 ? 0 : mode + 1; }

 private:
  bool ModeSwitchedOn(int mode) const;
  void TakeVehicleSettings();
  /// Applies cameraChangeCount; false when the mode is not available.
  bool ApplyMode();
  void SetFollowers(bool chase, bool orbit);
  void Mount(Transform* mount);
  void ResetPose(Transform* parent);
  Transform* FirstActive(const std::vector<Ref<Transform>>& mounts) const;
};

}  // namespace taiga
