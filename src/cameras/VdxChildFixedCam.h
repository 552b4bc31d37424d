#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// One trackside camera of a VdxMainFixedCam set: turns to look at `player` every frame; its range is
/// `distance`.
class VdxChildFixedCam : public Component {
  TAIGA_COMPONENT(VdxChildFixedCam)
 public:
  Ref<Transform> player;  ///< looked at
  float distance = 50;    ///< m, the range in which this camera carries the view

  static void Reflect(TypeBuilder<VdxChildFixedCam>& t);
  void OnFrame() override;
};

}  // namespace taiga
