#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class Camera;
class VdxCamManager;
class VdxChildFixedCam;

/// A set of fixed trackside cameras (its VdxChildFixedCam children). While `canTrackNow`, the main camera
/// rides whichever child the player is within range of (the last in child order when ranges overlap);
/// that child looks at the player and the field of view narrows from `maximumFOV` at the child to
/// `minimumFOV` half-way to the edge of its range. Leaving the range of the carrying child hands the view
/// back to the camera manager's default mode and stops tracking. The camera manager's chase mode stops
/// tracking too; its fourth view (mode 4) starts it.
class VdxMainFixedCam : public Component {
  TAIGA_COMPONENT(VdxMainFixedCam)
 public:
  std::vector<Ref<Transform>> camPositions;          ///< the children's transforms (built at start)
  std::vector<Ref<VdxChildFixedCam>> childCams;      ///< the child cameras (built at start)
  std::vector<float> childDistances;                 ///< each child's range (built at start)
  Ref<VdxCamManager> switcher;  ///< the camera manager (found at start)
  float distance = 0;           ///< m from the last examined child to the player
  Ref<Transform> player;        ///< the tracked object; none: the chase camera's vehicle
  Ref<Camera> mainCamera;       ///< the camera moved between children
  bool canTrackNow = false;     ///< tracking allowed
  float minimumFOV = 20;        ///< degrees at the edge of a range
  float maximumFOV = 60;        ///< degrees at the child's position
  bool drawGizmos = true;       ///< authoring aid only

  static constexpr float kStartDelay = 1;  ///< s before the children are gathered

  static void Reflect(TypeBuilder<VdxMainFixedCam>& t);
  void OnFirstFrame() override;
  void OnFrame() override;
  /// Disables every child and gives it `player`.
  void Act();
  /// Moves the main camera to the child in range, or hands the view back when it left every range.
  void Tracking();
  /// The field of view wanted at `toPlayer` metres from the player in a range of `range` metres.
  static float WantedFieldOfView(float toPlayer, float range, float minimumFOV, float maximumFOV);

 private:
  Routine GatherChildren();
  void Attach(Transform& child);

  bool followsChase_ = false;  ///< content named no player
};

}  // namespace taiga
