/*
 * Counts ticks and scene loads in static members, which outlive the component, so the totals run
 * on across the reload and the report can read them without an instance.
 */
#include "sandbox/SandboxDirector.h"

#include "platform/engine/RunReport.h"
#include "sandbox/SandboxSpinner.h"

namespace taiga {

TAIGA_REGISTER(SandboxDirector)

void SandboxDirector::Reflect(TypeBuilder<SandboxDirector>& t) {
  TAIGA_FIELDS(t, SandboxDirector, tickPeriod, reloadAfter)
      .Method("Tick", &SandboxDirector::Tick)
      .Method("Reload", &SandboxDirector::Reload);
}

void SandboxDirector::OnCreated() {
  ++loads;
  RunReport::SetSection("sandbox", [] {
    Json j{{"ticks", ticks}, {"loads", loads}};
    if (auto* spinner = FindObjectOfType<SandboxSpinner>()) j["pulses"] = spinner->pulses;
    return j;
  });
}

void SandboxDirector::OnFirstFrame() {
  InvokeRepeating("Tick", tickPeriod, tickPeriod);
  // After the reload a newly created director counts loads as 2, so it does not schedule another.
  if (reloadAfter > 0 && loads == 1) Invoke("Reload", reloadAfter);
}

void SandboxDirector::Tick() { ++ticks; }

void SandboxDirector::Reload() { Engine::Current().LoadScene(Engine::Current().sceneName()); }

}  // namespace taiga
