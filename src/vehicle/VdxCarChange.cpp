/*
 * Switches a scene between choosing a truck and driving it, with selectScreen_ as the mode and
 * activeObjectIdx_ as the shown truck. OnCreated collects the trucks and takes control away from
 * them. While choosing, OnFrame moves this camera object itself, so the other camera components
 * have to be off; Select turns the camera manager on and hands the truck over, and SelectScreen
 * undoes both.
 */
#include "vehicle/VdxCarChange.h"

#include "cameras/VdxCamManager.h"
#include "cameras/VdxCameraOrbit.h"
#include "cameras/VdxCarCamera.h"
#include "vehicle/VdxUIDashboardButton.h"
#include "platform/render/components/Camera.h"
#include "platform/ui/Overlay.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(VdxCarChange)

namespace {
constexpr float kFlyRate = 5;
constexpr float kViewDistance = 10;
constexpr float kButtonY = 100, kButtonHeight = 50;
}  // namespace

void VdxCarChange::Reflect(TypeBuilder<VdxCarChange>& t) {
  using C = VdxCarChange;
  TAIGA_FIELDS(t, C, cameraOffset)
      .Method("Next", &C::Next)
      .Method("Previous", &C::Previous)
      .Method("Select", &C::Select)
      .Method("SelectScreen", &C::SelectScreen);
}

void VdxCarChange::OnCreated() {
  objects_.clear();
  for (VdxCarControllerV2* car : Engine::Current().FindObjectsOfType<VdxCarControllerV2>(true)) {
    objects_.push_back(&car->object());
    car->canControl = false;
    // Cleared so that the controller's first-frame set-up does not start the engine of a truck
    // nobody has chosen.
    car->runEngineAtAwake = false;
    car->engineRunning = false;
  }
  VdxCarCamera* chase = Engine::Current().FindObjectOfType<VdxCarCamera>(true);
  mainCamera_ = chase ? chase->GetComponent<Camera>() : nullptr;
}

void VdxCarChange::OnFrame() {
  if (!selectScreen_ || objects_.empty() || !objects_[size_t(activeObjectIdx_)]) return;
  const Vector3 target = objects_[size_t(activeObjectIdx_)]->transform().position();
  Transform& self = transform();
  // The camera stands 10 units behind the truck along its own view direction, raised by half a
  // unit.
  const Vector3 wanted = target - self.forward() * kViewDistance + Vector3{0, 0.5f, 0};
  // Each frame covers a share of the remaining distance, about 8 % at 60 frames per second, so the
  // flight starts fast and eases out.
  self.SetPosition(Vector3::Lerp(self.position(), wanted, Time::deltaTime() * kFlyRate));
  self.SetRotation(Quaternion::Euler(cameraOffset));
  if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = kSelectFieldOfView;
}

void VdxCarChange::OnOverlay() {
  const float half = float(Overlay::screenWidth() / 2);
  const OverlayStyle button = OverlayStyle::Named("Button");
  if (selectScreen_) {
    // The three buttons sit side by side with gaps of 5: on a screen 1280 wide they start at 455,
    // 580 and 705.
    if (Overlay::Button({half + 65, kButtonY, 120, kButtonHeight}, "Next", button)) Next();
    if (Overlay::Button({half - 185, kButtonY, 120, kButtonHeight}, "Previous", button)) Previous();
    if (Overlay::Button({half - 60, kButtonY, 120, kButtonHeight}, "Select", button)) Select();
  } else if (Overlay::Button({half - 120, kButtonY, 240, kButtonHeight}, "Select Screen", button)) {
    SelectScreen();
  }
}

void VdxCarChange::Next() {
  if (objects_.empty()) return;
  // Wraps around: with three trucks, index 2 goes to 0.
  activeObjectIdx_ = activeObjectIdx_ + 1 >= int(objects_.size()) ? 0 : activeObjectIdx_ + 1;
}

void VdxCarChange::Previous() {
  if (objects_.empty()) return;
  activeObjectIdx_ = activeObjectIdx_ - 1 < 0 ? int(objects_.size()) - 1 : activeObjectIdx_ - 1;
}

void VdxCarChange::Select() {
  if (objects_.empty() || !objects_[size_t(activeObjectIdx_)]) return;
  SceneObject& chosen = *objects_[size_t(activeObjectIdx_)];
  selectScreen_ = false;
  if (VdxCarControllerV2* car = chosen.GetComponent<VdxCarControllerV2>()) {
    car->canControl = true;
    // This call toggles the engine. It starts here because OnCreated or SelectScreen has cleared
    // engineRunning.
    car->KillOrStartEngine();
  }
  VdxCamManager* manager = GetComponent<VdxCamManager>();
  if (manager) manager->SetEnabled(true);
  if (VdxCarCamera* chase = GetComponent<VdxCarCamera>()) chase->playerCar = &chosen.transform();
  if (manager) {
    manager->cameraChangeCount = 5;
    manager->ChangeCamera();
  }
  for (VdxUIDashboardButton* b : Engine::Current().FindObjectsOfType<VdxUIDashboardButton>()) b->Check();
}

void VdxCarChange::SelectScreen() {
  selectScreen_ = true;
  if (!objects_.empty() && objects_[size_t(activeObjectIdx_)])
    if (VdxCarControllerV2* car = objects_[size_t(activeObjectIdx_)]->GetComponent<VdxCarControllerV2>()) {
      // Without control the truck's own frame update drops the pedals and sets the handbrake,
      // unless an AI drives it.
      car->canControl = false;
      car->engineRunning = false;
    }
  VdxCamManager* manager = GetComponent<VdxCamManager>();
  if (manager) {
    manager->cameraChangeCount = 10;
    manager->ChangeCamera();
    manager->SetEnabled(false);
  }
  // Both follow cameras go off after the camera change, so they do not move this object against
  // OnFrame.
  if (VdxCarCamera* chase = GetComponent<VdxCarCamera>()) chase->SetEnabled(false);
  if (VdxCameraOrbit* orbit = GetComponent<VdxCameraOrbit>()) orbit->SetEnabled(false);
  transform().SetRotation(Quaternion::Euler(cameraOffset));
  if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = kSelectFieldOfView;
}

}  // namespace taiga
