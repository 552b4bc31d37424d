#pragma once

#include <string>

#include "platform/engine/Api.h"
#include "platform/engine/FieldCodec.h"

namespace taiga {

class Light;

enum class DayPhase : int32_t { Night = 0, Dawn = 1, Day = 2, Dusk = 3 };
TAIGA_ENUM(DayPhase, Night, Dawn, Day, Dusk)

/// The level's lighting mood. Every frame the current mission's `night` flag puts the level into day or
/// night (sky, ambient light, sun) and its `rain` flag makes it rain (RenderSettings.rain); beside that a cycle clock runs: the world hour, a slow turn of the sun
/// about the controller's vertical axis (one turn per cycle) and a fog colour drifting from the phase's
/// fog towards the dawn/dusk fog. The sun is the first light on the object or its children. Skies are
/// named sky materials of the scene's RenderSettings. The mission is the running level's (LevelState);
/// without a running level the phase is left as it is.
class DayNightController : public Component {
  TAIGA_COMPONENT(DayNightController)
 public:
  float dayCycleLength = 120;   ///< s for 24 world hours
  float currentCycleTime = 0;   ///< s into the cycle, [0, dayCycleLength)
  DayPhase currentPhase = DayPhase::Night;
  float hoursPerDay = 24;
  float dawnTimeOffset = 3;     ///< world hours added to the cycle position
  int worldTimeHour = 0;        ///< 1..24 once the first frame ran
  Color fullLight{253 / 255.f, 248 / 255.f, 223 / 255.f, 1};
  Color fullDark{32 / 255.f, 28 / 255.f, 46 / 255.f, 1};
  std::string dawnDuskSkybox = "DawnDusk Skybox";
  Color dawnDuskFog{133 / 255.f, 124 / 255.f, 102 / 255.f, 1};
  std::string daySkybox = "Sunny2 Skybox";
  Color dayFog{180 / 255.f, 208 / 255.f, 209 / 255.f, 1};
  std::string nightSkybox = "StarryNight Skybox";
  Color nightFog{12 / 255.f, 15 / 255.f, 91 / 255.f, 1};
  Event<> DayPhaseChanged;      ///< declared for phase changes; never raised
  float dawnTime = 0;
  float dayTime = 0;
  float duskTime = 0;
  float nightTime = 0;
  float quarterDay = 0;
  float lightIntensity = 0;     ///< the sun's intensity as the scene set it (first frame)
  Ref<Light> lightComponent;    ///< the sun (first frame)

  /// By night the sun lights this layer only (mask 262144).
  static constexpr int kNightSunLayer = 18;

  static void Reflect(TypeBuilder<DayNightController>& t);
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Derives the phase start times from the cycle length; takes the sun's intensity.
  void Initialize();
  void SetNight();
  void SetDay();
  void SetDawn();
  void SetDusk();
  void UpdateWorldTime();
  void UpdateDaylight();
  void UpdateFog();

 private:
  void SetSky(const std::string& sky);
};

}  // namespace taiga
