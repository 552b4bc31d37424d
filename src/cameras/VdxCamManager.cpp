/*
 * Steps the main camera through its numbered views and hands its transform to the follower or
 * mount the view needs. A step picks the next switched-on mode, refreshes settings and mounts from
 * the followed vehicle, then tries to apply the mode; a refusal moves on to the next. The chase
 * and orbit components write the camera pose themselves, so they are disabled before the camera is
 * placed on a mount.
 */
#include "cameras/VdxCamManager.h"

#include "cameras/VdxCameraOrbit.h"
#include "cameras/VdxCarCamera.h"
#include "cameras/VdxCarCameraConfig.h"
#include "cameras/VdxCockpitCamera.h"
#include "cameras/VdxMainFixedCam.h"
#include "cameras/VdxWheelCamera.h"
#include "platform/input/Input.h"

namespace taiga {

TAIGA_REGISTER(VdxCamManager)

namespace {
constexpr float kMountedFieldOfView = 60;
/// The profile's truck index; nothing assigns it after loading and saves store 0, so the first entries
/// of the per-truck mounts are used.
constexpr int kCurrentCar = 0;
}  // namespace

void VdxCamManager::Reflect(TypeBuilder<VdxCamManager>& t) {
  using C = VdxCamManager;
  TAIGA_FIELDS(t, C, carCamera, orbitScript, cockpitCamera, wheelCamera, WheelCamTransform,
               CabinaCamTransform, Targets, currentUpCamTransform, currentWheelCamTransform,
               currentCabinaCamTransform, currentFourthCamTransform, useOrbitCamera, useFixedCamera, dist,
               height, cameraChangeCount, target, enabledCams)
      .Method("ChangeCamera", &C::ChangeCamera)
      .Method("DefaultCamera", &C::DefaultCamera);
}

void VdxCamManager::OnFirstFrame() {
  if (kCurrentCar < int(CabinaCamTransform.size())) currentCabinaCamTransform = CabinaCamTransform[kCurrentCar];
  if (kCurrentCar < int(WheelCamTransform.size())) currentWheelCamTransform = WheelCamTransform[kCurrentCar];
  // Only the number is reset and no view is applied, so the first press tries mode 1, not 0.
  cameraChangeCount = 0;
  carCamera = GetComponent<VdxCarCamera>();
  if (carCamera) target = carCamera->playerCar;
  orbitScript = GetComponent<VdxCameraOrbit>();
  if (!orbitScript) orbitScript = object().AddComponent<VdxCameraOrbit>();
}

void VdxCamManager::OnFrame() {
  if (Input::GetButtonDown("Camera")) ChangeCamera();
}

void VdxCamManager::DefaultCamera() {
  // A value of 9 or more makes NextMode return 0, so the search in ChangeCamera begins at the
  // chase view.
  cameraChangeCount = 10;
  ChangeCamera();
}

bool VdxCamManager::ModeSwitchedOn(int mode) const {
  // A list shorter than the mode count switches the rest off: with three entries, modes 3 to 9 are
  // off.
  return enabledCams.empty() || (mode < int(enabledCams.size()) && enabledCams[mode]);
}

void VdxCamManager::ChangeCamera() {
  // Unavailable modes pass on to the next; two full cycles bound content whose switched-on modes are all
  // unavailable.
  for (int attempt = 0; attempt < 2 * kModeCount; ++attempt) {
    target = carCamera ? carCamera->playerCar : Ref<Transform>();
    if (!target) return;
    cameraChangeCount = NextMode(cameraChangeCount);
    // The skip count ends the search when every mode is switched off; ten skips then come back to
    // the same mode, which is still tried.
    for (int skipped = 0; !ModeSwitchedOn(cameraChangeCount) && skipped < kModeCount; ++skipped)
      cameraChangeCount = NextMode(cameraChangeCount);
    // Must come before ApplyMode, which tests the cockpit and wheel mounts found here.
    TakeVehicleSettings();
    if (ApplyMode()) return;
  }
}

void VdxCamManager::TakeVehicleSettings() {
  SceneObject& vehicle = target->object();
  if (VdxCarCameraConfig* config = vehicle.GetComponent<VdxCarCameraConfig>()) {
    dist = config->distance;
    height = config->height;
    // carCamera needs no check: ChangeCamera gets a target only through it and returns earlier
    // without one.
    carCamera->distance = dist;
    carCamera->height = height;
  }
  if (useOrbitCamera && orbitScript) {
    orbitScript->target = target;
    orbitScript->distance = dist;
  }
  if (VdxCockpitCamera* cockpit = vehicle.GetComponentInChildren<VdxCockpitCamera>()) cockpitCamera = cockpit;
  if (VdxWheelCamera* wheel = vehicle.GetComponentInChildren<VdxWheelCamera>()) wheelCamera = wheel;
}

void VdxCamManager::SetFollowers(bool chase, bool orbit) {
  if (carCamera) carCamera->SetEnabled(chase);
  if (orbitScript) orbitScript->SetEnabled(orbit);
}

// Puts the camera exactly on `parent`; with null it keeps its current parent and goes to that
// one's origin. The local pose is set after the parent because it is relative to it. The field of
// view is reset because the chase camera varies it with speed.
void VdxCamManager::ResetPose(Transform* parent) {
  SetFollowers(false, false);
  if (parent) transform().SetParent(parent);
  transform().SetLocalPosition(Vector3::zero());
  transform().SetLocalRotation(Quaternion::identity());
  if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = kMountedFieldOfView;
}

void VdxCamManager::Mount(Transform* mount) { ResetPose(mount); }

// Null when no mount is active, which ResetPose takes as staying on the current parent.
Transform* VdxCamManager::FirstActive(const std::vector<Ref<Transform>>& mounts) const {
  for (const auto& mount : mounts)
    if (mount && mount->object().activeInHierarchy()) return mount.get();
  return nullptr;
}

bool VdxCamManager::ApplyMode() {
  switch (cameraChangeCount) {
    case 0:
      if (useFixedCamera)
        if (VdxMainFixedCam* fixed = FindObjectOfType<VdxMainFixedCam>()) fixed->canTrackNow = false;
      SetFollowers(true, false);
      transform().SetParent(nullptr);
      return true;
    case 1:
      if (!useOrbitCamera) return false;
      SetFollowers(false, true);
      transform().SetParent(nullptr);
      return true;
    case 2:
      if (!cockpitCamera) return false;
      Mount(&cockpitCamera->transform());
      return true;
    case 3:
      if (!wheelCamera) return false;
      Mount(&wheelCamera->transform());
      return true;
    case 4:
      if (!currentFourthCamTransform) return false;
      ResetPose(nullptr);
      // The fourth view is the trackside one where the level has fixed cameras: they take the camera
      // over as soon as the player is within a child's range.
      if (useFixedCamera)
        if (VdxMainFixedCam* fixed = FindObjectOfType<VdxMainFixedCam>()) fixed->canTrackNow = true;
      return true;
    case 7:
      ResetPose(FirstActive(CabinaCamTransform));
      return true;
    case 8:
      if (!currentUpCamTransform) return false;
      ResetPose(nullptr);
      return true;
    case 9:
      // The current mount only decides whether the mode is available; the camera goes to the first
      // active one in the list, which may be another.
      if (!currentWheelCamTransform) return false;
      ResetPose(FirstActive(WheelCamTransform));
      return true;
    default:  // 5 and 6: the view stays as it is
      return true;
  }
}

}  // namespace taiga
