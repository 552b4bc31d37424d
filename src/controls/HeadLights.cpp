/*
 * Steps a set of lights through three states, one step for each ChangeLight call. ChangeLight
 * treats lightState as the state being left, moves it on, then swaps the sprite and passes the new
 * state's values to SetLights. OnEnabled uses the same step: it sets FAR first, so the call lands
 * on OFF with sprites and lights matching.
 */
#include "controls/HeadLights.h"

#include "platform/render/components/LensFlare.h"

namespace taiga {

TAIGA_REGISTER(HeadLights)

void HeadLights::Reflect(TypeBuilder<HeadLights>& t) {
  TAIGA_FIELDS(t, HeadLights, lights, lightOff, lightNear, lightFar, lightState)
      .Method("ChangeLight", &HeadLights::ChangeLight);
}

void HeadLights::OnEnabled() {
  lightState = LightStates::FAR;
  ChangeLight();
}

void HeadLights::SetLights(bool on, float range, float intensity, float flare) {
  for (auto& light : lights) {
    if (!light) continue;
    LensFlare* lens = light->GetComponent<LensFlare>();
    // Values are written only when switching on, so the zeros passed for OFF never reach the
    // lights.
    if (on) {
      light->range = range;
      light->intensity = intensity;
      if (lens) lens->brightness = flare;
    }
    light->SetEnabled(on);
    if (lens) lens->SetEnabled(on);
  }
}

void HeadLights::ChangeLight() {
  switch (lightState) {
    case LightStates::OFF:
      lightState = LightStates::NEAR;
      ShowSprite(lightNear);
      SetLights(true, 30, 3, 0.4f);
      break;
    case LightStates::NEAR:
      lightState = LightStates::FAR;
      ShowSprite(lightFar);
      SetLights(true, 50, 8, 0.6f);
      break;
    case LightStates::FAR:
      lightState = LightStates::OFF;
      ShowSprite(lightOff);
      SetLights(false, 0, 0, 0);
      break;
  }
}

void HeadLights::ShowSprite(SceneObject* spriteGO) {
  // Hiding all three first means a null spriteGO leaves none showing.
  for (SceneObject* sprite : {lightOff.get(), lightNear.get(), lightFar.get()})
    if (sprite) sprite->SetActive(false);
  if (spriteGO) spriteGO->SetActive(true);
}

}  // namespace taiga
