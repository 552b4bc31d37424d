/*
 * Plays a thud for cargo entering the volume, through an audio source it adds itself.
 */
#include "equipment/LogsLoadTrigger.h"

#include "equipment/CargoRules.h"

namespace taiga {

TAIGA_REGISTER(LogsLoadTrigger)

void LogsLoadTrigger::Reflect(TypeBuilder<LogsLoadTrigger>& t) {
  TAIGA_FIELDS(t, LogsLoadTrigger, fallSound, source);
}

void LogsLoadTrigger::OnFirstFrame() { source = object().AddComponent<AudioSource>(); }

void LogsLoadTrigger::OnTriggerEnter(Collider& other) {
  if (!CargoRules::IsCargo(other) || !source) return;
  // Counted even when no clip is set, so landings() can exceed the sounds played.
  ++landings_;
  if (fallSound) source->PlayOneShot(fallSound, kVolume);
}

}  // namespace taiga
