/*
 * Passes the global volume through to the current engine's audio system, so listeners hold no
 * volume of their own.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace taiga {

TAIGA_REGISTER(AudioListener)

void AudioListener::SetVolume(float volume) { Engine::Current().System<AudioSystem>().SetGlobalVolume(volume); }
float AudioListener::volume() { return Engine::Current().System<AudioSystem>().globalVolume(); }

}  // namespace taiga
