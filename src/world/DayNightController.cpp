/*
 * Sets sky, ambient light, sun and fog from two independent sources: the running level's mission
 * flags, which choose night or day again on every frame, and a cycle clock that moves the world
 * hour, the sun's turn and the fog blend. The first frame has to run Initialize before the
 * updates, because they read the quarter length, the phase start times and the remembered sun
 * intensity. Within a frame the phase is chosen first, the updates then use the current clock, and
 * the clock advances last.
 */
#include "world/DayNightController.h"

#include <cmath>

#include "platform/render/components/Light.h"
#include "core/LevelState.h"
#include "platform/render/components/RenderSettings.h"

namespace taiga {

TAIGA_REGISTER(DayNightController)

void DayNightController::Reflect(TypeBuilder<DayNightController>& t) {
  using C = DayNightController;
  TAIGA_FIELDS(t, C, dayCycleLength, currentCycleTime, currentPhase, hoursPerDay, dawnTimeOffset,
               worldTimeHour, fullLight, fullDark, dawnDuskSkybox, dawnDuskFog, daySkybox, dayFog,
               nightSkybox, nightFog, lightComponent)
      .Method("SetNight", &C::SetNight)
      .Method("SetDay", &C::SetDay)
      .Method("SetDawn", &C::SetDawn)
      .Method("SetDusk", &C::SetDusk);
}

void DayNightController::Initialize() {
  // With the default cycle of 120 s a quarter is 30 s, so dawn starts at 0, day at 30, dusk at 60
  // and night at 90.
  quarterDay = dayCycleLength * 0.25f;
  dawnTime = 0;
  dayTime = quarterDay;
  duskTime = 2 * quarterDay;
  nightTime = 3 * quarterDay;
  if (lightComponent) lightIntensity = lightComponent->intensity;
}

void DayNightController::OnFirstFrame() {
  // The light is looked up before Initialize, which reads its intensity.
  lightComponent = GetComponentInChildren<Light>();
  Initialize();
  currentCycleTime = dayCycleLength / 3;
}

void DayNightController::OnFrame() {
  if (const LevelState* level = LevelState::Current()) {
    // One of the two setters runs on every frame, so a dawn or dusk set from elsewhere lasts only
    // while no level is running.
    if (level->MissionNight()) SetNight();
    else SetDay();
    if (RenderSettings* settings = RenderSettings::Find()) settings->rain = level->MissionRain() ? 1.0f : 0.0f;
  }
  UpdateWorldTime();
  UpdateDaylight();
  UpdateFog();
  if (dayCycleLength > 0) currentCycleTime = std::fmod(currentCycleTime + Time::deltaTime(), dayCycleLength);
}

void DayNightController::SetSky(const std::string& sky) {
  if (RenderSettings* settings = RenderSettings::Find()) settings->skybox = sky;
}

void DayNightController::SetNight() {
  SetSky(nightSkybox);
  if (RenderSettings* settings = RenderSettings::Find()) settings->ambientLight = fullDark;
  if (lightComponent) lightComponent->cullingMask = 1 << kNightSunLayer;
  currentPhase = DayPhase::Night;
}

void DayNightController::SetDay() {
  SetSky(daySkybox);
  if (RenderSettings* settings = RenderSettings::Find()) settings->ambientLight = fullLight;
  // The sun's intensity is restored when the day begins, not again every frame, so an atmosphere zone
  // can dim the sun in a day mission.
  if (lightComponent && currentPhase != DayPhase::Day) lightComponent->intensity = lightIntensity;
  currentPhase = DayPhase::Day;
}

void DayNightController::SetDawn() {
  SetSky(dawnDuskSkybox);
  if (lightComponent) lightComponent->SetEnabled(true);
  currentPhase = DayPhase::Dawn;
}

void DayNightController::SetDusk() {
  SetSky(dawnDuskSkybox);
  currentPhase = DayPhase::Dusk;
}

void DayNightController::UpdateWorldTime() {
  if (dayCycleLength <= 0 || hoursPerDay <= 0) return;
  // At 45 s of 120 with 24 hours this is 9 + 3 = 12, and the next line makes it hour 13. The
  // remainder wraps past midnight: a position of 23.5 hours gives 24 + 3 = 27, then 3, then hour
  // 4.
  float hour = std::ceil(currentCycleTime / dayCycleLength * hoursPerDay) + dawnTimeOffset;
  worldTimeHour = int(std::fmod(hour, hoursPerDay)) + 1;
}

void DayNightController::UpdateDaylight() {
  RenderSettings* settings = RenderSettings::Find();
  if (quarterDay > 0 && (currentPhase == DayPhase::Dusk || currentPhase == DayPhase::Dawn)) {
    bool dusk = currentPhase == DayPhase::Dusk;
    // At clock 75 in dusk, with a quarter of 30, d is 15 and f is 0.5: the ambient light is
    // halfway to dark and the sun has half its remembered intensity.
    float d = currentCycleTime - (dusk ? duskTime : dawnTime);
    float f = d / quarterDay;
    if (settings) settings->ambientLight = dusk ? Color::Lerp(fullLight, fullDark, f) : Color::Lerp(fullDark, fullLight, f);
    if (lightComponent) lightComponent->intensity = lightIntensity * (dusk ? (quarterDay - d) : d) / quarterDay;
  }
  if (dayCycleLength > 0) transform().Rotate(Vector3{0, Time::deltaTime() / dayCycleLength * 360.0f, 0});
}

void DayNightController::UpdateFog() {
  RenderSettings* settings = RenderSettings::Find();
  if (!settings || quarterDay <= 0) return;
  // Each blend starts from the colour on which the preceding phase's blend ends, so phases that
  // follow in order join without a jump.
  switch (currentPhase) {
    case DayPhase::Night:
      settings->fogColor = Color::Lerp(nightFog, dawnDuskFog, (currentCycleTime - nightTime) / quarterDay);
      break;
    case DayPhase::Dawn:
      settings->fogColor = Color::Lerp(dawnDuskFog, dayFog, (currentCycleTime - dawnTime) / quarterDay);
      break;
    case DayPhase::Day:
      settings->fogColor = Color::Lerp(dayFog, dawnDuskFog, (currentCycleTime - dayTime) / quarterDay);
      break;
    case DayPhase::Dusk:
      settings->fogColor = Color::Lerp(dawnDuskFog, nightFog, (currentCycleTime - duskTime) / quarterDay);
      break;
  }
}

}  // namespace taiga
