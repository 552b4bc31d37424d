#pragma once

#include <string>

#include "platform/engine/Api.h"
#include "platform/engine/FieldCodec.h"

namespace taiga {

class Light;
class Material;

enum class FadeState : int32_t { FadeDark = 0, FadeBright = 1 };
TAIGA_ENUM(FadeState, FadeDark, FadeBright)

/// An atmosphere zone (dense forest, a gorge) on an object with a trigger volume. When a collider whose
/// physic material is named "Player" enters, the sky tint, the sun's colour and intensity and the fog
/// colour and density fade towards their dark values over `fadeTime`; leaving fades them back. Each fade
/// step blends from the present value by a growing fraction, so a fade interrupted by the opposite one
/// leaves the values part-way and the new fade goes on from there.
class AtmoXfade : public Component {
  TAIGA_COMPONENT(AtmoXfade)
 public:
  std::string skyMat = "Sunny2 Skybox";  ///< the sky material whose "_Tint" is faded (RenderSettings)
  Color skyBright{0.5f, 0.5f, 0.5f, 1};
  Color skyDark{0, 0, 0, 1};
  Ref<Light> dirLight;                   ///< the sun
  Color lightBright{0.5f, 0.5f, 0.5f, 1};
  Color lightDark{0, 0, 0, 1};
  float minLightIntensity = 0.2f;        ///< sun intensity inside
  float maxLightIntensity = 0.85f;       ///< sun intensity outside
  float curIntensity = 0;                ///< the sun's intensity as last read by a fade
  bool useRenderFog = true;              ///< the zone drives the scene fog
  Color fogBright{0.5f, 0.5f, 0.5f, 1};
  Color fogDark{0, 0, 0, 1};
  float minFog = 0.004f;                 ///< fog density outside
  float maxFog = 0.02f;                  ///< fog density inside
  FadeState fadeState = FadeState::FadeBright;
  float fadeTime = 80;                   ///< s for the fade fraction to grow from 0 to 1

  /// The physic-material name that starts the fades.
  static constexpr const char* kPlayerMaterial = "Player";

  static void Reflect(TypeBuilder<AtmoXfade>& t);
  void OnFirstFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;

 private:
  static bool IsPlayer(const Collider& other);
  Routine Fade(FadeState state);
  std::shared_ptr<Material> Sky() const;
};

}  // namespace taiga
