#include "progression/settings/LiveSettings.h"

#include <cmath>

#include "cameras/VdxCameraOrbit.h"
#include "progression/hud/PlayerVehicle.h"
#include "progression/settings/GameSettings.h"
#include "progression/settings/KeyBindings.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

TAIGA_REGISTER(LiveSettings)

namespace {
constexpr float kFpsPeriod = 0.5f;  ///< seconds between updates of the frame-rate label
}

void LiveSettings::Reflect(TypeBuilder<LiveSettings>& t) { TAIGA_FIELDS(t, LiveSettings, fpsLabel); }

void LiveSettings::OnCreated() {
  GameSettings::Current().Load();
  GameSettings::Current().Apply();
}

// On the first frame every control of the scene exists, and its content key can follow the binding.
void LiveSettings::OnFirstFrame() { KeyBindings::Apply(); }

void LiveSettings::OnFrame() {
  const GameSettings& s = GameSettings::Current();
  if (VdxCarControllerV2* car = FindPlayerVehicle()) car->gyroTiltMultiplier = s.tiltSensitivity;
  for (VdxCameraOrbit* orbit : Engine::Current().FindObjectsOfType<VdxCameraOrbit>(true))
    orbit->ySpeed = std::fabs(orbit->ySpeed) * (s.invertCamera ? -1.0f : 1.0f);
  if (!fpsLabel) return;
  if (fpsLabel->enabled() != s.showFps) fpsLabel->SetEnabled(s.showFps);
  fpsClock_ += Time::unscaledDeltaTime();
  ++fpsFrames_;
  if (fpsClock_ < kFpsPeriod) return;
  fpsLabel->text = TextFormat::Int(int(std::lround(fpsFrames_ / fpsClock_))) + " FPS";
  fpsClock_ = 0;
  fpsFrames_ = 0;
}

}  // namespace taiga
