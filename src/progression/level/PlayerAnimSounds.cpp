/*
 * Turns two named animation events into calls on the shared AudioManager, and does nothing while
 * no manager exists.
 */
#include "progression/level/PlayerAnimSounds.h"

#include "progression/level/AudioManager.h"

namespace taiga {

TAIGA_REGISTER(PlayerAnimSounds)

void PlayerAnimSounds::Reflect(TypeBuilder<PlayerAnimSounds>& t) {
  t.Method("PlayTowSound", &PlayerAnimSounds::PlayTowSound).Method("StopTowSound", &PlayerAnimSounds::StopTowSound);
}

void PlayerAnimSounds::PlayTowSound() {
  if (!AudioManager::instance) return;
  AudioManager::instance->StopSoundClip();
  AudioManager::instance->PlaySoundClip("hydraulic", true);
}

// StopSoundClip takes no clip name, so this is not tied to "hydraulic".
void PlayerAnimSounds::StopTowSound() {
  if (AudioManager::instance) AudioManager::instance->StopSoundClip();
}

}  // namespace taiga
