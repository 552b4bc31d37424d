#include "equipment/LogsLoadTrigger.h"

#include "equipment/CargoRules.h"

namespace taiga {

TAIGA_REGISTER(LogsLoadTrigger)

void LogsLoadTrigger::Reflect(TypeBuilder<LogsLoadTrigger>& t) {
  t.Field("fallSound", &LogsLoadTrigger::fallSound).Field("source", &LogsLoadTrigger::source);
}

void LogsLoadTrigger::OnFirstFrame() { source = object().AddComponent<AudioSource>(); }

void LogsLoadTrigger::OnTriggerEnter(Collider& other) {
  if (!CargoRules::IsCargo(other) || !source) return;
  ++landings_;
  if (fallSound) source->PlayOneShot(fallSound, kVolume);
}

}  // namespace taiga
