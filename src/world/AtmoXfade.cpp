#include "world/AtmoXfade.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/render/components/Light.h"
#include "platform/render/components/RenderSettings.h"

namespace taiga {

TAIGA_REGISTER(AtmoXfade)

namespace {
constexpr float kFirstStep = 0.00001f;
constexpr const char* kTint = "_Tint";
}  // namespace

void AtmoXfade::Reflect(TypeBuilder<AtmoXfade>& t) {
  using C = AtmoXfade;
  TAIGA_FIELDS(t, C, skyMat, skyBright, skyDark, dirLight, lightBright, lightDark, minLightIntensity,
               maxLightIntensity, curIntensity, useRenderFog, fogBright, fogDark, minFog, maxFog, fadeState,
               fadeTime);
}

std::shared_ptr<Material> AtmoXfade::Sky() const {
  RenderSettings* settings = RenderSettings::Find();
  return settings ? settings->SkyMaterial(skyMat) : nullptr;
}

void AtmoXfade::OnFirstFrame() {
  if (auto sky = Sky()) sky->SetColor(kTint, skyBright);
  if (dirLight) dirLight->color = lightBright;
  if (RenderSettings* settings = RenderSettings::Find()) {
    settings->fog = useRenderFog;
    if (useRenderFog) settings->fogColor = fogBright;
  }
  curIntensity = maxLightIntensity;
}

bool AtmoXfade::IsPlayer(const Collider& other) {
  return other.sharedMaterial && other.sharedMaterial->name == kPlayerMaterial;
}

void AtmoXfade::OnTriggerEnter(Collider& other) {
  if (!IsPlayer(other)) return;
  fadeState = FadeState::FadeDark;
  StartRoutine(Fade(FadeState::FadeDark));
}

void AtmoXfade::OnTriggerLeave(Collider& other) {
  if (!IsPlayer(other)) return;
  fadeState = FadeState::FadeBright;
  StartRoutine(Fade(FadeState::FadeBright));
}

// Both fades in one: the dark one runs while the sun is brighter than the inside value, the bright one
// while it is darker than the outside value; either stops as soon as the state turns.
Routine AtmoXfade::Fade(FadeState state) {
  const bool dark = state == FadeState::FadeDark;
  const Color sky = dark ? skyDark : skyBright, light = dark ? lightDark : lightBright;
  const Color fog = dark ? fogDark : fogBright;
  const float intensity = dark ? minLightIntensity : maxLightIntensity, density = dark ? maxFog : minFog;
  float t = kFirstStep;
  while (fadeState == state && (dark ? curIntensity > minLightIntensity : curIntensity < maxLightIntensity)) {
    if (auto material = Sky()) material->SetColor(kTint, Color::Lerp(material->GetColor(kTint), sky, t));
    if (dirLight) {
      dirLight->color = Color::Lerp(dirLight->color, light, t);
      curIntensity = dirLight->intensity;
      dirLight->intensity = Mathf::SmoothStep(curIntensity, intensity, t);
    } else {
      // Without a sun the zone keeps its own intensity, so the fade still ends and the other one can run.
      curIntensity = Mathf::SmoothStep(curIntensity, intensity, t);
    }
    if (useRenderFog)
      if (RenderSettings* settings = RenderSettings::Find()) {
        settings->fogColor = Color::Lerp(settings->fogColor, fog, t);
        settings->fogDensity = Mathf::SmoothStep(settings->fogDensity, density, t);
      }
    co_await Wait::NextFrame();
    if (fadeTime > 0) t += Time::deltaTime() / fadeTime;
    else t = 1;
  }
}

}  // namespace taiga
