#pragma once

#include <vector>

#include "platform/engine/Api.h"
#include "platform/render/components/Light.h"

namespace taiga {

/// The headlight switch's state.
enum class LightStates : int32_t { OFF = 0, NEAR = 1, FAR = 2 };
TAIGA_ENUM(LightStates, OFF, NEAR, FAR)

/// The truck's headlight switch button: each press steps OFF -> NEAR -> FAR -> OFF, setting the lights'
/// range, intensity and lens flares and showing the state's sprite. Every enable starts at OFF.
class HeadLights : public Component {
  TAIGA_COMPONENT(HeadLights)
 public:
  std::vector<Ref<Light>> lights;  ///< each with a lens flare on its object
  Ref<SceneObject> lightOff, lightNear, lightFar;  ///< the state sprites
  LightStates lightState = LightStates::OFF;

  static void Reflect(TypeBuilder<HeadLights>& t);
  void OnEnabled() override;
  /// The button's click: the next state.
  void ChangeLight();
  /// Hides the three state sprites and shows `spriteGO`.
  void ShowSprite(SceneObject* spriteGO);

 private:
  void SetLights(bool on, float range, float intensity, float flare);
};

}  // namespace taiga
