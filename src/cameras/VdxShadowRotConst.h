#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Keeps a blob shadow under a vehicle: its object points straight down and turns with the heading of
/// the topmost parent, whatever the vehicle's pitch and roll.
class VdxShadowRotConst : public Component {
  TAIGA_COMPONENT(VdxShadowRotConst)
 public:
  Ref<Transform> root;  ///< the topmost parent (first frame)

  static void Reflect(TypeBuilder<VdxShadowRotConst>& t);
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace taiga
