#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class Camera;

/// The vehicle selection screen of a scene with several trucks, on the camera object that carries the
/// camera manager, the chase camera and the orbit camera. "Next" and "Previous" fly the camera from
/// truck to truck, "Select" hands the shown truck to the player and the chase camera, "Select Screen"
/// goes back to choosing.
class VdxCarChange : public Component {
  TAIGA_COMPONENT(VdxCarChange)
 public:
  Vector3 cameraOffset{10, -70, 0};  ///< camera Euler angles on the selection screen, degrees

  static constexpr float kSelectFieldOfView = 50;

  static void Reflect(TypeBuilder<VdxCarChange>& t);
  void OnCreated() override;
  void OnFrame() override;
  void OnOverlay() override;

  void Next();
  void Previous();
  void Select();
  void SelectScreen();

  bool selectScreen() const { return selectScreen_; }
  int activeObjectIdx() const { return activeObjectIdx_; }
  const std::vector<Ref<SceneObject>>& objects() const { return objects_; }

 private:
  std::vector<Ref<SceneObject>> objects_;
  Ref<SceneObject> activeObject_;  ///< not used by the logic
  int activeObjectIdx_ = 0;
  Ref<Camera> mainCamera_;
  bool selectScreen_ = true;
};

}  // namespace taiga
