#pragma once

#include <cstdint>
#include <vector>

#include "core/GameRegime.h"
#include "platform/engine/Api.h"
#include "platform/ui/UiText.h"

namespace taiga {

/// A mission clock: on its first frame it looks the current level up in `levels`; when listed (in the
/// clock's mode) it shows the time left as "mm:ss" and counts it down once per second of game time, and
/// calls the level controller's GameOver when the time is up before the mission is completed.
/// Timer (Career) and StoryTimer (Story) are the two concrete clocks; each stays hidden in the other mode.
class MissionTimer : public Component {
  TAIGA_COMPONENT(MissionTimer)
 public:
  Ref<UiText> timerText;        ///< shows the time left
  Ref<SceneObject> timerObj;    ///< the clock's panel
  float residualTime = 0;       ///< seconds left
  bool timerActive = false;     ///< the clock runs in this level
  std::vector<int32_t> levels;  ///< level numbers with a time limit
  std::vector<float> time;      ///< limit of each entry of `levels`, seconds

  static void Reflect(TypeBuilder<MissionTimer>& t);
  void OnFirstFrame() override;

  /// Sets the time left, shows it and starts a countdown (a second call runs a second countdown).
  void StartCountDown(float seconds);
  /// Adds time (negative takes time off); the display follows at the next tick.
  void AddTime(float amountOfTime);
  /// Subscribes to the run-out of the clock.
  Event<>::Id AddTimeRunOut(Event<>::Handler handler) { return TimeRunOut_.Add(std::move(handler)); }
  /// Removes a run-out subscription.
  void RemoveTimeRunOut(Event<>::Id id) { TimeRunOut_.Remove(id); }
  /// The mode this clock serves.
  virtual GameRegime mode() const = 0;
  /// The display of a time left: minutes within the hour and seconds, "{0:D2}:{1:D2}".
  static std::string Display(float seconds);

 private:
  void UpdateText();
  void PlayerCompletedMission() { missionComplete_ = true; }
  void OnTimeRunOut();
  Routine CountDown();

  bool missionComplete_ = false;  ///< the mission controller reported completion
  Event<> TimeRunOut_;            ///< raised when the countdown reaches zero
};

}  // namespace taiga
