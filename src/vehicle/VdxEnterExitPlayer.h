#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// On the walking character (its head, whose forward the ray follows): looks straight ahead for a
/// vehicle within `maxRayDistance`, shows "Press ''E'' key to Get In" and, on E, sends the vehicle the
/// by-name message "Act" with the walking character.
class VdxEnterExitPlayer : public Component {
  TAIGA_COMPONENT(VdxEnterExitPlayer)
 public:
  float maxRayDistance = 2;  ///< m
  bool showGui = false;

  static constexpr const char* kHint = "Press ''E'' key to Get In";

  static void Reflect(TypeBuilder<VdxEnterExitPlayer>& t);
  void OnFrame() override;
  void OnOverlay() override;
};

}  // namespace taiga
