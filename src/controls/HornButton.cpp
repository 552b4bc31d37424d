#include "controls/HornButton.h"

namespace taiga {

TAIGA_REGISTER(HornButton)

void HornButton::Reflect(TypeBuilder<HornButton>& t) {
  t.Field("hornBtn", &HornButton::hornBtn)
      .Field("hornSound", &HornButton::hornSound)
      .Field("playSound", &HornButton::playSound);
}

void HornButton::OnEnabled() {
  playSound = false;
  hornSound = GetComponent<AudioSource>();
}

void HornButton::OnFrame() {
  if (!hornSound) return;
  if (playSound && !hornSound->isPlaying()) hornSound->Play();
  else if (!playSound) hornSound->Stop();
}

}  // namespace taiga
