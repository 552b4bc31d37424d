#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class VdxCamManager;

/// A set of fixed trackside cameras. The camera manager's chase mode stops its tracking (canTrackNow).
class VdxMainFixedCam : public Component {
  TAIGA_COMPONENT(VdxMainFixedCam)
 public:
  std::vector<Ref<Transform>> camPositions;
  std::vector<float> childDistances;
  Ref<VdxCamManager> switcher;
  float distance = 0;          ///< m from the last examined child to the player
  Ref<Transform> player;
  Ref<Component> mainCamera;
  bool canTrackNow = false;    ///< tracking allowed
  float minimumFOV = 20;       ///< degrees
  float maximumFOV = 60;       ///< degrees
  bool drawGizmos = true;

  static void Reflect(TypeBuilder<VdxMainFixedCam>& t);
  // todo: the child cameras and their tracking; the shipped scenes have no fixed cameras yet.
};

}  // namespace taiga
