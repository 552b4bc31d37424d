#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandler.h"

namespace taiga {

/// The horn: sounds while the button is held (the clip, looping or not, is content).
class HornButton : public Component, public PointerHandler {
  TAIGA_COMPONENT(HornButton)
 public:
  Ref<Button> hornBtn;         ///< kept for content
  Ref<AudioSource> hornSound;  ///< the source on this object (found when enabled)
  bool playSound = false;      ///< held now

  static void Reflect(TypeBuilder<HornButton>& t);
  void OnEnabled() override;
  void OnFrame() override;
  void OnPointerDown(PointerEventData&) override { playSound = true; }
  void OnPointerUp(PointerEventData&) override { playSound = false; }
};

}  // namespace taiga
