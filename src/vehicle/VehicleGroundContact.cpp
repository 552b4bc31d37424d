#include "vehicle/VehicleGroundContact.h"

#include "platform/physics/Collider.h"
#include "platform/physics/TerrainSurface.h"
#include "platform/services/TweenSystem.h"
#include "core/LevelState.h"
#include "vehicle/VdxCarControllerV2.h"
#include "vehicle/VehicleSounds.h"

namespace taiga {

namespace {
constexpr float kLayerDominates = 0.5f;  ///< a layer weight above this names the surface
constexpr float kSprayTopSpeed = 40;     ///< km/h from which the wheels throw no mud
constexpr float kStandingSpeed = 0.1f;   ///< km/h below which the spray stops
constexpr float kThrottleOn = 0.05f;
constexpr float kSplashChance = 0.5f;    ///< a random value above this splashes the screen
constexpr float kSplashIn = 0.2f, kSplashOut = 2;  ///< seconds of the dirt overlay's fade in and out

struct SprayLook {
  float rate, speed, size;  ///< particles per second, m/s, m
};
constexpr SprayLook kSprayThrottle{25, 4, 0.5f};
constexpr SprayLook kSprayCoasting{5, 5, 0.7f};

float Weight(const std::vector<float>& mix, int layer) {
  return layer >= 0 && layer < int(mix.size()) ? mix[size_t(layer)] : 0.0f;
}

/// Switches the emission of `system` on or off; switching on also starts a system that stands stopped.
void SetEmission(ParticleSystem& system, bool on) {
  system.SetEmissionEnabled(on);
  if (on && !system.isPlaying()) system.Play();
}

/// One slip particle instance of `templ` per wheel, emission off, riding on the wheel collider.
void SlipParticles(VdxCarControllerV2& car, SceneObject& templ, std::vector<Ref<ParticleSystem>>& out) {
  for (WheelCollider* wheel : car.AllWheels()) {
    SceneObject* copy = Engine::Current().Instantiate(templ, car.transform().position(), car.transform().rotation());
    copy->SetActive(true);
    copy->transform().SetParent(&wheel->transform());
    copy->transform().SetLocalPosition(Vector3::zero());
    if (auto* system = copy->GetComponent<ParticleSystem>()) {
      system->SetEmissionEnabled(false);
      out.push_back(system);
    }
  }
}
}  // namespace

bool VehicleGroundContact::IsEmitting(const ParticleSystem& system) {
  return system.isPlaying() && system.settings.emissionEnabled;
}

GroundMaterial VehicleGroundContact::SurfaceOfMix(const VdxCarControllerV2& car, const std::vector<float>& mix) {
  if (Weight(mix, car.terrainSplatMapAsphaltIndex) > kLayerDominates) return GroundMaterial::Asphalt;
  if (Weight(mix, car.terrainSplatMapGrassIndex) > kLayerDominates) return GroundMaterial::Grass;
  if (Weight(mix, car.terrainSplatMapSandIndex) > kLayerDominates) return GroundMaterial::Sand;
  return GroundMaterial::Asphalt;
}

GroundMaterial VehicleGroundContact::SurfaceOf(const VdxCarControllerV2& car, const WheelHit& hit,
                                               Vector3 wheelPosition) {
  if (!car.UseTerrainSplatMapForGroundPhysics || !car.terrainPhysicsMaterial || !hit.collider)
    return GroundMaterial::Asphalt;
  // The run-time instance of the terrain's material is what the wheel touches.
  if (hit.collider->material().name != car.terrainPhysicsMaterial->name + " (Instance)") return GroundMaterial::Asphalt;
  return SurfaceOfMix(car, TerrainSurface::GetTextureMix(wheelPosition));
}

void VehicleGroundContact::GroundPhysicsMaterial(VdxCarControllerV2& car) {
  if (car.sleepingRigid || !car.RearLeftWheelCollider) return;
  WheelCollider& wheel = *car.RearLeftWheelCollider;
  WheelHit hit;
  // In the air the truck keeps the surface it last stood on.
  if (wheel.GetGroundHit(hit)) car._groundMaterial = SurfaceOf(car, hit, wheel.transform().position());
  switch (car._groundMaterial) {
    case GroundMaterial::Asphalt: VehicleSounds::SkidSound(car, car.asphaltSkidClip); break;
    case GroundMaterial::Grass: VehicleSounds::SkidSound(car, car.grassSkidClip); break;
    case GroundMaterial::Sand: VehicleSounds::SkidSound(car, car.sandSkidClip); break;
  }
}

void VehicleGroundContact::SmokeInit(VdxCarControllerV2& car) {
  // The slip particles stand ready on every wheel; nothing in the game switches them on.
  if (car.wheelSlipAsphalt) SlipParticles(car, *car.wheelSlipAsphalt, car._wheelSlipAsphalt);
  if (car.wheelSlipSand) SlipParticles(car, *car.wheelSlipSand, car._wheelSlipSand);
}

void VehicleGroundContact::SmokeWeedEveryday(VdxCarControllerV2& car) {
  LevelState* level = LevelState::Current();
  const bool inMud = level && level->InDirt();
  for (size_t i = 1; i < car.exhaustGas.size(); ++i) {
    ParticleSystem* spray = car.exhaustGas[i];
    if (!spray) continue;
    if (!inMud) {
      if (IsEmitting(*spray)) spray->SetEmissionEnabled(false);
    } else {
      MudSpray(car, *spray, *level);
    }
  }
  if (AudioSource* mudSound = level ? level->MudSound() : nullptr; !inMud && mudSound) mudSound->Stop();
}

void VehicleGroundContact::MudSpray(VdxCarControllerV2& car, ParticleSystem& spray, LevelState& level) {
  if (car.speed >= kSprayTopSpeed) {
    spray.SetEmissionEnabled(false);
    return;
  }
  AudioSource* mudSound = level.MudSound();
  if (car.speed > 0 && car.gasInput > kThrottleOn && mudSound && !mudSound->isPlaying()) mudSound->Play();
  if (!IsEmitting(spray) && car.speed > 0) {
    SetEmission(spray, true);
    if (Random::value() > kSplashChance) DirtSplash(level);
  }
  const SprayLook& look = car.gasInput > kThrottleOn ? kSprayThrottle : kSprayCoasting;
  spray.settings.rateOverTime = look.rate;
  spray.settings.startSpeed = look.speed;
  spray.settings.startSize = look.size;
  if (IsEmitting(spray) && car.speed < kStandingSpeed) {
    spray.SetEmissionEnabled(false);
    if (mudSound) mudSound->Stop();
  }
}

void VehicleGroundContact::DirtSplash(LevelState& level) {
  UiImage* image = level.MudOverlay();
  if (!image) return;
  // The level hides the overlay when it starts; a splash shows it and fades it in, then slowly out.
  image->SetEnabled(true);
  Ref<UiImage> target = image;
  Ref<AudioSource> splash = level.SplashSound();
  TweenSystem& tweens = Engine::Current().System<TweenSystem>();
  TweenOptions in;
  in.onComplete = [target, splash, &tweens] {
    if (!target) return;
    if (splash) splash->Play();
    TweenOptions out;
    out.ease = Ease::InCirc;
    tweens.FadeAlpha(*target, 0, kSplashOut, out);
  };
  tweens.FadeAlpha(*image, 1, kSplashIn, in);
}

}  // namespace taiga
