/*
 * Switches a vehicle between parked and driven. Creation looks up the chase camera and the
 * dashboard across the scene and leaves the vehicle idle; Act then runs GetIn, and a later key
 * press seen by OnFrame runs GetOut, which hands the camera, controls and character back. opened_
 * tells whether somebody is inside, and temp_ blocks both entering and leaving during the wait
 * after getting in.
 */
#include "vehicle/VdxEnterExitCar.h"

#include "cameras/VdxCamManager.h"
#include "cameras/VdxCarCamera.h"
#include "cameras/VdxCarCameraConfig.h"
#include "controls/VdxDashboardInputs.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/Input.h"
#include "platform/render/components/Camera.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(VdxEnterExitCar)

namespace {
const Vector3 kDefaultGetOut{-3, 0, 0};
}  // namespace

void VdxEnterExitCar::Reflect(TypeBuilder<VdxEnterExitCar>& t) {
  TAIGA_FIELDS(t, VdxEnterExitCar, getOutPosition).Method("Act", &VdxEnterExitCar::Act);
}

void VdxEnterExitCar::SetCameraOn(bool on) {
  if (!carCamera_) return;
  // Only the view and the listener are switched; the camera object itself keeps its active state.
  if (Camera* camera = carCamera_->GetComponent<Camera>()) camera->SetEnabled(on);
  if (AudioListener* listener = carCamera_->GetComponent<AudioListener>()) listener->SetEnabled(on);
}

void VdxEnterExitCar::OnCreated() {
  VdxCarCamera* chase = Engine::Current().FindObjectOfType<VdxCarCamera>(true);
  carCamera_ = chase ? &chase->object() : nullptr;
  SetCameraOn(false);
  if (VdxCarControllerV2* car = GetComponent<VdxCarControllerV2>()) {
    car->runEngineAtAwake = false;
    car->canControl = false;
    car->engineRunning = false;
  }
  if (chase) chase->SetEnabled(true);
  VdxDashboardInputs* dashboard = Engine::Current().FindObjectOfType<VdxDashboardInputs>(true);
  dashboard_ = dashboard ? &dashboard->object() : nullptr;
  if (!getOutPosition) {
    SceneObject* point = Engine::Current().CreateObject("Get Out Position", &transform());
    // Set in the vehicle's local space, so the exit point moves and turns with the vehicle.
    point->transform().SetLocalPosition(kDefaultGetOut);
    point->transform().SetLocalRotation(Quaternion::identity());
    getOutPosition = point;
  }
  if (VdxCarCameraConfig* config = GetComponent<VdxCarCameraConfig>()) config->SetEnabled(false);
}

void VdxEnterExitCar::OnFirstFrame() {
  if (dashboard_) StartRoutine(DisableDashboard());
}

Routine VdxEnterExitCar::DisableDashboard() {
  // The dashboard is left as it is until a physics step has passed, instead of being hidden during
  // the first frame.
  co_await Wait::PhysicsStep();
  if (dashboard_) dashboard_->SetActive(false);
}

Routine VdxEnterExitCar::Act(SceneObject* fpsplayer) {
  player_ = fpsplayer;
  // A request made while somebody is inside or during the lock-out is dropped, not queued.
  if (opened_ || temp_) co_return;
  GetIn();
  opened_ = true;
  // Set before the routine first waits, so the key press that let the character in cannot also
  // trigger GetOut from OnFrame. With the 1 s wait, entering at 10 s means presses before 11 s do
  // nothing.
  temp_ = true;
  co_await Wait::Seconds(waitTime_);
  temp_ = false;
}

void VdxEnterExitCar::GetIn() {
  VdxCarCamera* chase = carCamera_ ? carCamera_->GetComponent<VdxCarCamera>() : nullptr;
  if (carCamera_)
    if (VdxCamManager* manager = carCamera_->GetComponent<VdxCamManager>()) {
      manager->cameraChangeCount = 10;
      manager->ChangeCamera();
    }
  if (chase) chase->playerCar = &transform();
  if (player_) {
    // Parented at zero offset, the hidden character is carried along by the vehicle.
    player_->transform().SetParent(&transform());
    player_->transform().SetLocalPosition(Vector3::zero());
    player_->transform().SetLocalRotation(Quaternion::identity());
    player_->SetActive(false);
  }
  SetCameraOn(true);
  if (VdxCarCameraConfig* config = GetComponent<VdxCarCameraConfig>()) config->SetEnabled(true);
  VdxCarControllerV2* car = GetComponent<VdxCarControllerV2>();
  if (car) car->canControl = true;
  if (dashboard_) dashboard_->SetActive(true);
  object().SendMessage("StartEngine", nullptr, false);
  Input::SetCursorLocked(false);
}

void VdxEnterExitCar::OnFrame() {
  if (Input::GetButtonDown("EnterExit") && opened_ && !temp_) {
    GetOut();
    opened_ = false;
    temp_ = false;
  }
}

void VdxEnterExitCar::GetOut() {
  if (player_) {
    // Detached first and moved while still inactive, so the character reappears already standing
    // at the exit point and no longer follows the vehicle.
    player_->transform().SetParent(nullptr);
    if (getOutPosition)
      player_->transform().SetPositionAndRotation(getOutPosition->transform().position(),
                                                  getOutPosition->transform().rotation());
    player_->SetActive(true);
  }
  SetCameraOn(false);
  if (VdxCarCameraConfig* config = GetComponent<VdxCarCameraConfig>()) config->SetEnabled(false);
  if (VdxCarControllerV2* car = GetComponent<VdxCarControllerV2>()) {
    car->canControl = false;
    car->engineRunning = false;
  }
  if (dashboard_) dashboard_->SetActive(false);
  Input::SetCursorLocked(true);
}

}  // namespace taiga
