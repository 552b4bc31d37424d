#pragma once

#include "platform/engine/Component.h"

namespace taiga {

/// A glow sprite on screen where the object is (headlights at night). The day/night cycle and the
/// lights' logic set `brightness`; 0 hides it.
class LensFlare : public Component {
  TAIGA_COMPONENT(LensFlare)
 public:
  float brightness = 1.0f;  ///< 0..1 (more glows larger)
  Color color = Color::white();
  float size = 0.1f;        ///< fraction of the picture height at brightness 1

  static void Reflect(TypeBuilder<LensFlare>& t);
};

}  // namespace taiga
