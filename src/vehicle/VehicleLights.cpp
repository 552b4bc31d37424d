/*
 * Eases one stored level, car.brakeLightInput, toward the pedal state, then writes lamp
 * intensities from it, with the gear deciding which lamps show it. Later steps of Update overwrite
 * what earlier ones set, so their order matters. Parked writes resting values directly, without
 * easing.
 */
#include "vehicle/VehicleLights.h"

#include "platform/input/Input.h"
#include "platform/render/components/Light.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

namespace {
constexpr float kPressed = VdxCarControllerV2::kPedalPressed;
constexpr float kTailGlow = 0.3f;  ///< brake-light intensity with the headlights on and the pedal up
constexpr float kRate = 50;
}  // namespace

void VehicleLights::Update(VdxCarControllerV2& car, float dt) {
  // Chosen before the button is read, so a headlight toggle reaches this target on the next call.
  float wanted = car.brakeInput > kPressed ? 1.0f : (car.headLightsOn ? kTailGlow : 0.0f);
  // With dt 0.01 the factor is 0.5, so a pressed pedal takes the level from 0 to 0.5, then 0.75.
  car.brakeLightInput = Mathf::Lerp(car.brakeLightInput, wanted, dt * kRate);
  if (Input::GetButtonDown("Headlights") && !car.AIController) car.headLightsOn = !car.headLightsOn;

  for (auto& light : car.brakeLights) {
    if (!light) continue;
    if (!car.reverseGear) light->intensity = car.brakeLightInput;
    else light->intensity = Mathf::Lerp(light->intensity, car.headLightsOn ? kTailGlow : 0.0f, dt * kRate);
  }
  for (auto& light : car.headLights)
    if (light) light->SetEnabled(car.headLightsOn);
  for (auto& light : car.reverseLights) {
    if (!light) continue;
    light->intensity = car.reverseGear ? car.brakeLightInput : Mathf::Lerp(light->intensity, 0, dt * kRate);
    if (car.gasInput > kPressed && car.reverseGear)
      light->intensity = Mathf::Lerp(car.brakeLightInput, 1, dt * kRate);
  }
  // Must come after both loops, whose values it replaces. Lamps are paired by index, so those
  // beyond the shorter list keep the loops' values.
  if (car.brakeInput > kPressed && car.reverseGear) {
    size_t both = std::min(car.brakeLights.size(), car.reverseLights.size());
    for (size_t i = 0; i < both; ++i) {
      if (car.brakeLights[i]) car.brakeLights[i]->intensity = Mathf::Lerp(car.brakeLights[i]->intensity, 1, dt * kRate);
      if (car.reverseLights[i]) car.reverseLights[i]->intensity = 0;
    }
  }
}

void VehicleLights::Parked(VdxCarControllerV2& car) {
  car.brakeLightInput = 0;
  for (auto& light : car.headLights)
    if (light && light->enabled() != car.headLightsOn) light->SetEnabled(car.headLightsOn);
  for (auto& light : car.brakeLights)
    if (light) light->intensity = car.headLightsOn ? kTailGlow : 0.0f;
  for (auto& light : car.reverseLights)
    if (light) light->intensity = 0;
}

}  // namespace taiga
