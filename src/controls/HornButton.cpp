/*
 * Plays the AudioSource on its own object while the pointer holds the button.
 */
#include "controls/HornButton.h"

namespace taiga {

TAIGA_REGISTER(HornButton)

void HornButton::Reflect(TypeBuilder<HornButton>& t) {
  TAIGA_FIELDS(t, HornButton, hornBtn, hornSound, playSound);
}

void HornButton::OnEnabled() {
  playSound = false;
  hornSound = GetComponent<AudioSource>();
}

void HornButton::OnFrame() {
  if (!hornSound) return;
  // Starting only a silent source repeats a non-looping clip while held, without restarting it
  // every frame.
  if (playSound && !hornSound->isPlaying()) hornSound->Play();
  else if (!playSound) hornSound->Stop();
}

}  // namespace taiga
