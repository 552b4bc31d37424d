#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Sandbox scene: counts repeating scheduled ticks and reloads the scene once after `reloadAfter`
/// seconds; a kept-across-scenes object carries the counts into the report's "sandbox" section.
class SandboxDirector : public Component {
  TAIGA_COMPONENT(SandboxDirector)
 public:
  float tickPeriod = 0.25f;  ///< seconds between ticks
  float reloadAfter = 1.0f;  ///< seconds until the one reload; 0 never

  static void Reflect(TypeBuilder<SandboxDirector>& t);
  void OnCreated() override;
  void OnFirstFrame() override;
  void Tick();
  void Reload();

  static inline int ticks = 0;
  static inline int loads = 0;
};

}  // namespace taiga
