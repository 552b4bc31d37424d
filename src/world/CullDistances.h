#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

/// Per-layer culling distances for the camera on the same object, set on the first frame: one entry per
/// layer (metres), 0 for the camera's far plane.
class CullDistances : public Component {
  TAIGA_COMPONENT(CullDistances)
 public:
  static constexpr int kLayerCount = 32;
  std::vector<float> distances = std::vector<float>(kLayerCount, 0.0f);

  static void Reflect(TypeBuilder<CullDistances>& t);
  void OnFirstFrame() override;
};

}  // namespace taiga
